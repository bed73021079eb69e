// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_set_up.h"

#include "field_bounds.h"
#include "segment_captions.h"
#include "ui_tform1.h"
#include "window_style.h"

namespace {

void captionTheSegments(Ui::TForm1& form)
{
    for (QLabel* first : {form.Label2, form.Label14}) {
        first->setText(QString::fromStdString(segmentCaption(1)));
    }
    for (QLabel* second : {form.Label3, form.Label15}) {
        second->setText(QString::fromStdString(segmentCaption(2)));
    }
}

void boundTheFields(Ui::TForm1& form)
{
    for (SpinEdit* x : {form.SpinEdit1, form.SpinEdit2, form.SpinEdit3, form.SpinEdit4}) {
        x->setMinimum(typedMinimum);
        x->setMaximum(typedXMaximum);
    }
    for (SpinEdit* y : {form.SpinEdit5, form.SpinEdit6, form.SpinEdit7, form.SpinEdit8}) {
        y->setMinimum(typedMinimum);
        y->setMaximum(typedYMaximum);
    }
}

// What a screen reader says of the window, read once and in its order.
void speakToScreenReaders(Ui::TForm1& form, QWidget& window)
{
    // Orca reads a field's label and then its name, unless every word of the name is in the
    // label: a label named as its field has it read once, as "x1, first segment".
    for (QLabel* caption : window.findChildren<QLabel*>()) {
        if (caption->buddy() != nullptr) {
            caption->setAccessibleName(caption->buddy()->accessibleName());
        }
    }
    // The verdict label is never seen. With a name of its own, its text changes announce nothing
    // that would give the verdict away before the explanation reaches it.
    form.Label1->setAccessibleName(QCoreApplication::translate("TForm1", "Verdict"));
}

} // namespace

void setUpForm(Ui::TForm1& form, QWidget& window)
{
    captionTheSegments(form);
    boundTheFields(form);
    styleFixedWindow(window, {533, 240});
    fitCaptionsToText(window, {form.Label4, form.Label5});
    speakToScreenReaders(form, window);
}

void putIntoFields(Ui::TForm1& form, const SegmentPair& pair)
{
    form.SpinEdit1->setValue(pair.p1.x);
    form.SpinEdit5->setValue(pair.p1.y);
    form.SpinEdit2->setValue(pair.p2.x);
    form.SpinEdit6->setValue(pair.p2.y);
    form.SpinEdit3->setValue(pair.p3.x);
    form.SpinEdit7->setValue(pair.p3.y);
    form.SpinEdit4->setValue(pair.p4.x);
    form.SpinEdit8->setValue(pair.p4.y);
}

SegmentPair pairInFields(const Ui::TForm1& form)
{
    return {{form.SpinEdit1->value(), form.SpinEdit5->value()},
            {form.SpinEdit2->value(), form.SpinEdit6->value()},
            {form.SpinEdit3->value(), form.SpinEdit7->value()},
            {form.SpinEdit4->value(), form.SpinEdit8->value()}};
}

QWidget* switchedControl(const Ui::TForm1& form, Control control)
{
    switch (control) {
    case Control::Board:
        return form.Image1;
    case Control::Random:
        return form.Button2;
    case Control::Construct:
        return form.Button5;
    case Control::Clear:
        return form.Button1;
    case Control::Step:
        return form.Button4;
    }
    return nullptr;
}
