// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message_beside.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

// Makes and shows message boxes that leave the given window usable while they are open. Each
// public function gets its box from besideTheWindow(), adds its buttons, connects what they
// perform and shows the box without waiting, so it returns before the user has answered. A box is
// a child of the window and deletes itself when closed, so callers neither keep nor delete it.
QMessageBox* besideTheWindow(QMessageBox::Icon icon, QWidget& window, const QString& title,
                             const QString& text)
{
    auto* box = new QMessageBox(icon, title, text, QMessageBox::NoButton, &window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    return box;
}

} // namespace

void tellBeside(QWidget& window, const QString& title, const QString& text)
{
    QMessageBox* box = besideTheWindow(QMessageBox::Warning, window, title, text);
    box->addButton(QMessageBox::Ok);
    box->show();
}

void offerBeside(QWidget& window, const QString& title, const QString& text, const QString& accept,
                 std::function<void()> accepted)
{
    QMessageBox* box = besideTheWindow(QMessageBox::Question, window, title, text);
    QPushButton* yes = box->addButton(accept, QMessageBox::AcceptRole);
    box->addButton(QMessageBox::Cancel);
    box->setDefaultButton(yes);
    // Escape presses Cancel, to which nothing is connected, so the callback runs only when this
    // button is pressed.
    QObject::connect(yes, &QPushButton::clicked, box, std::move(accepted));
    box->show();
}

void askToSaveBeside(QWidget& window, const QString& title, const QString& text,
                     std::function<void()> save, std::function<void()> discard)
{
    QMessageBox* box = besideTheWindow(QMessageBox::Question, window, title, text);
    QPushButton* saving = box->addButton(QMessageBox::Save);
    QPushButton* discarding = box->addButton(QMessageBox::Discard);
    box->addButton(QMessageBox::Cancel);
    box->setDefaultButton(saving);
    QObject::connect(saving, &QPushButton::clicked, box, std::move(save));
    QObject::connect(discarding, &QPushButton::clicked, box, std::move(discard));
    box->show();
}
