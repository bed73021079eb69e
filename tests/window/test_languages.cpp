// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixtures.h"
#include "form_driver.h"
#include "pair_text.h"
#include "program_language.h"
#include "question_window.h"
#include "spin_edit.h"
#include "spoken_words.h"
#include "tform1.h"
#include "tform2.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <QXmlStreamReader>
#include <algorithm>
#include <memory>

namespace {

// The texts a learner meets in the main window, the numbers window, a paste's problem and the
// help window, in this order.
struct SeenTexts
{
    QStringList startUp;   // the title, the buttons and the four captions
    QStringList steps;     // the status line after Step 1 to 5 on the pair in the fields
    QStringList menu;      // every entry of the window's menu
    QStringList numbers;   // the numbers window's title and its last line after Step 5
    QString pasteProblem;  // what is said when "1 2 3" is pasted
    QStringList helpTexts; // the help window's title, labels and button
};

// Walks one main window and one help window through the states that show these texts, in whatever
// language is in force, so a caller sets the language first. The order of the steps matters, and
// the clipboard is overwritten on the way. Both windows are gone when it returns; only the copied
// strings remain.
SeenTexts seenTexts()
{
    SeenTexts seen;
    TForm1 form;
    showAndActivate(form);
    seen.startUp << form.windowTitle();
    // The expected lists of theWindowsSpeakTheLanguage() follow this order, title first, so a
    // button moved here must move in every row there.
    for (const char* name : {buttons::random, buttons::step, buttons::clear, buttons::help,
                             buttons::exit, buttons::construct}) {
        seen.startUp << button(form, name)->text();
    }
    for (const char* name : {"Label2", "Label3", "Label14", "Label15"}) {
        seen.startUp << labelText(form, name);
    }
    // Uses the coordinates a new form starts with. The expected fifth text says that the segments
    // cross, so that pair has to run through all five steps without an earlier conclusion.
    clickButton(button(form, buttons::construct));
    for (int press = 0; press < 5; ++press) {
        clickButton(button(form, buttons::step));
        // Read after each press, because the next press replaces the text of the same label.
        seen.steps << labelText(form, "Label16");
    }
    // Takes the actions in the order in which they were added to the form, so the expected menu
    // lists check that order as well as the words.
    for (const QAction* entry : form.actions()) {
        seen.menu << entry->text();
    }
    // Opened after the fifth step, since the line wanted is the verdict, which stands last once
    // the test is decided.
    action(form, "numbersWindow")->trigger();
    // Looks for the first dialog of any kind, and a QMessageBox is a QDialog too. It must
    // therefore run before the paste below, whose message box could otherwise be taken for the
    // numbers window.
    const auto* numbersWindow = form.findChild<QDialog*>();
    if (numbersWindow != nullptr) {
        // split() gives at least one part even for an empty text, so last() has something to
        // return. Plain text also turns no-break spaces into ordinary ones, which the French row
        // allows for.
        seen.numbers << numbersWindow->windowTitle()
                     << numbersWindow->findChild<QTextEdit*>()->toPlainText().split('\n').last();
    }
    // Three numbers where a pair takes eight, so the paste is refused and a message explains why.
    QGuiApplication::clipboard()->setText(QStringLiteral("1 2 3"));
    action(form, "pastePair")->trigger();
    // Looked up straight after the trigger, without a wait: the message box has to be open by then
    // and must not block the trigger. If there is none, the problem stays empty and the
    // comparisons fail on it instead of crashing here.
    if (const auto* message = form.findChild<QMessageBox*>()) {
        seen.pasteProblem = message->text();
    }

    // Never shown, since the texts of its labels can be read from a hidden window as well.
    TForm2 help;
    seen.helpTexts << help.windowTitle();
    // The order is that of reading, not of the numbers: Label2 is the link after Label1, and
    // Label3 holds the line with the program's version, expected last before the button.
    for (const char* name :
         {"Label1", "Label2", "Label4", "Label5", "Label6", "Label7", "Label3"}) {
        seen.helpTexts << labelText(help, name);
    }
    seen.helpTexts << button(help, helpButtons::ok)->text();
    return seen;
}

// Flattens the texts into one list whose positions mean the same in every language, which lets
// everyLanguageIsComplete() compare them by index. With the English row's texts that makes 11 + 5
// + 29 + 2 + 1 + 9 = 57 entries. The paste's problem always takes one place, even when empty.
QStringList allOf(const SeenTexts& seen)
{
    return seen.startUp + seen.steps + seen.menu + seen.numbers + QStringList{seen.pasteProblem} +
           seen.helpTexts;
}

// One message of a translation file.
struct Message
{
    // The name that was read last before the message, so messages of one context share it.
    QString context;
    QString source;
    QStringList translations; // one, or each plural form
    // True only where the translation element carries type="unfinished"; other types, or none,
    // leave it false.
    bool unfinished = false;
};

// Reads a translation file into a flat list in file order. It goes through the start elements one
// after another and relies on the file's nesting: a context's name precedes its messages, and
// source and translation lie inside a message, so last() is the message being read. A file that
// cannot be opened ends the program, as no test could go on without it.
QList<Message> messagesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", qPrintable(path));
    }
    QList<Message> messages;
    QString context;
    bool plural = false; // the message read has plural forms
    QXmlStreamReader xml(&file);
    // readNextStartElement() returns false at each closing tag, not just at the end of the file.
    // The second condition carries the loop on past those, so that elements at every depth are
    // reached.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        // Here the reader stands on something else, such as a closing tag, which has nothing to
        // collect.
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Appended with only its context; the elements that follow fill in the rest through
            // last().
            messages.append({context, {}, {}, false});
            // Kept until the next message, because the translation element further on does not
            // itself say whether it holds plural forms.
            plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("source")) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attribute has to be read first: readElementText() below moves the reader on to
            // the closing tag, where the attributes are gone.
            messages.last().unfinished =
                xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            // A plural translation holds numerusform elements instead of text, and
            // readElementText() would raise an error on a child element. Its forms are picked up
            // one by one in the last branch.
            if (!plural) {
                messages.last().translations << xml.readElementText();
            }
        } else if (xml.name() == QLatin1String("numerusform")) {
            messages.last().translations << xml.readElementText();
        }
    }
    return messages;
}

// Gives the distinct marks of a text in sorted order, so that two texts can be compared whatever
// the order or number of uses. "%2 of %1, %1" and "%1: %2" both give %1 and %2.
QStringList placeholders(const QString& text)
{
    QStringList found;
    // Takes one digit from 1 to 9, or the n of a plural count. A mark such as %12 would be read as
    // %1.
    const QRegularExpression mark(QStringLiteral("%[1-9n]"));
    for (auto match = mark.globalMatch(text); match.hasNext();) {
        found << match.next().captured();
    }
    // Without sorting, a translation that turns its words round would seem to have other marks
    // than its source.
    found.sort();
    found.removeDuplicates();
    return found;
}

// The two pairs' texts that copying a pair in a language writes.
QString copiedIn(const QString& language, const SegmentPair& pair)
{
    // Declared before the form, so that the language is in force when the form builds its texts
    // and is destroyed only after the form.
    const ProgramLanguage speaking(language);
    TForm1 form;
    showAndActivate(form);
    constructPair(form, pair);
    action(form, "copyFigure")->trigger();
    return QGuiApplication::clipboard()->text();
}

// Pastes a text into a fresh window that speaks the language and returns the pair its eight fields
// then show. It does not report whether the paste was accepted; the caller sees that from the
// values.
SegmentPair pastedIn(const QString& language, const QString& text)
{
    const ProgramLanguage speaking(language);
    TForm1 form;
    showAndActivate(form);
    // Sets the clipboard itself, so the result depends on the argument and not on what an earlier
    // copy left there.
    QGuiApplication::clipboard()->setText(text);
    action(form, "pastePair")->trigger();
    const auto value = [&form](const char* name) { return field(form, name)->value(); };
    // SpinEdit1 to SpinEdit4 hold the x of the four points and SpinEdit5 to SpinEdit8 their y, so
    // each point joins two fields four apart. For p1 at (12, 34), SpinEdit1 shows 12 and SpinEdit5
    // shows 34.
    return {{value("SpinEdit1"), value("SpinEdit5")},
            {value("SpinEdit2"), value("SpinEdit6")},
            {value("SpinEdit3"), value("SpinEdit7")},
            {value("SpinEdit4"), value("SpinEdit8")}};
}

} // namespace

// Checks the translations from two sides: the translation files, message by message, and the texts
// that the windows and functions give while a ProgramLanguage object is alive. There is no shared
// fixture; each test sets its language first and builds its windows afterwards. Tables filled from
// ProgramLanguage::translated() take in a new language by themselves, while those with written-out
// texts need a row for it.
class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void theDesktopsLanguageIsChosen_data();
    void theDesktopsLanguageIsChosen();
    void everyMessageIsTranslated_data();
    void everyMessageIsTranslated();
    void theWindowsSpeakTheLanguage_data();
    void theWindowsSpeakTheLanguage();
    void everyLanguageIsComplete_data();
    void everyLanguageIsComplete();
    void countsTakeTheLanguagesPluralForms_data();
    void countsTakeTheLanguagesPluralForms();
    void theMenuEntryAndTheSoftwareCentresSpeakEachLanguage_data();
    void theMenuEntryAndTheSoftwareCentresSpeakEachLanguage();
    void whatOneLanguageCopiedAnotherPastes_data();
    void whatOneLanguageCopiedAnotherPastes();
    void aWrongAnswerIsToldAsTranslated_data();
    void aWrongAnswerIsToldAsTranslated();
    void theFormulasAreSpokenInTheLanguagesGrammar_data();
    void theFormulasAreSpokenInTheLanguagesGrammar();
    void frenchKeepsItsNoBreakSpaces();
    void oneTermForOverlappingRectangles_data();
    void oneTermForOverlappingRectangles();
    void theHelpWindowsLinkStandsInItsSentence_data();
    void theHelpWindowsLinkStandsInItsSentence();
    void eachCaptionIsTheSizeOfItsText_data();
    void eachCaptionIsTheSizeOfItsText();
};

// English has a row of its own, since translated() lists only the languages that have a
// translation.
void TestLanguages::eachCaptionIsTheSizeOfItsText_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    for (const QString& language : ProgramLanguage::translated()) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

// Each caption of both windows as large as the label itself asks to be for its text, and each
// label that starts empty one line high, in every language.
void TestLanguages::eachCaptionIsTheSizeOfItsText()
{
    QFETCH(QString, language);
    const ProgramLanguage speaking(language);
    TForm1 form;
    TForm2 help;
    // Measures the height of one line. An empty label has no text to ask a height for, so this
    // one, in the main window's font, stands in for it.
    QLabel oneLine(QStringLiteral("X"));
    oneLine.setFont(form.font());
    QStringList unlike;
    // The casts give both elements the same type, without which the type of the braced list could
    // not be deduced.
    for (const QWidget* window : {static_cast<QWidget*>(&form), static_cast<QWidget*>(&help)}) {
        // The search goes through all levels of children, so a label added later in either window
        // is checked too.
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            // An empty label may keep any width, because its own width is put into the expected
            // size; only its height is tested. A label with text must match its hint exactly both
            // ways.
            const QSize asked = label->text().isEmpty()
                                    ? QSize(label->width(), oneLine.sizeHint().height())
                                    : label->sizeHint();
            if (label->size() != asked) {
                // Collected rather than failed at once, so that one run names every label of both
                // windows that is off, with its size and the size it asks for.
                unlike << QStringLiteral("%1 \"%2\" %3 x %4, not %5 x %6")
                              .arg(label->objectName(), label->text())
                              .arg(label->width())
                              .arg(label->height())
                              .arg(asked.width())
                              .arg(asked.height());
            }
        }
    }
    QVERIFY2(unlike.isEmpty(), qPrintable(unlike.join("; ")));
}

// Each row pairs a desktop's list of languages, the preferred one first, with the name of the
// translation expected for it.
void TestLanguages::theDesktopsLanguageIsChosen_data()
{
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
    // The region is dropped where the language has just one translation: de-AT leads to de, as
    // es-419 leads to es below.
    QTest::newRow("Austrian German") << QStringList{"de-AT"} << "de";
    // The desktop writes the region after a hyphen, the translation's name after an underscore.
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
    // The Brazilian translation is not offered for other Portuguese, although the language is the
    // same.
    QTest::newRow("Portuguese has none") << QStringList{"pt-PT", "pt"} << "";
    QTest::newRow("Canadian French") << QStringList{"fr-CA", "fr"} << "fr";
    QTest::newRow("Latin American Spanish") << QStringList{"es-419"} << "es";
    QTest::newRow("Ukrainian") << QStringList{"uk-UA"} << "uk";
    // Japanese has no translation and is passed over; Russian then wins over German because it
    // stands earlier in the list.
    QTest::newRow("the first translated one") << QStringList{"ja-JP", "ru-RU", "de"} << "ru";
    // English ends the search. The program speaks it already, so the German after it must not be
    // chosen.
    QTest::newRow("English first") << QStringList{"en-GB", "de-DE"} << "";
    QTest::newRow("C") << QStringList{"C"} << "";
    QTest::newRow("none translated") << QStringList{"ja-JP", "zh-CN"} << "";
    QTest::newRow("no language") << QStringList{} << "";
}

void TestLanguages::theDesktopsLanguageIsChosen()
{
    QFETCH(QStringList, desktop);
    QFETCH(QString, chosen);
    // The list is passed in, so the rows do not depend on the settings of the machine that runs
    // the test.
    QCOMPARE(ProgramLanguage::chosenFrom(desktop), chosen);
}

void TestLanguages::everyMessageIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("pluralForms");
    for (const QString& language : ProgramLanguage::translated()) {
        // The number of forms a message with a count needs: three in Russian and Ukrainian, two in
        // the others. A new language with another number of forms needs a case here.
        const bool slavic = language == "ru" || language == "uk";
        QTest::newRow(qPrintable(language)) << language << (slavic ? 3 : 2);
    }
}

// Goes through the translation file itself, and so also reaches messages that no window test
// brings up. For each it checks that the translation is finished, has the right number of forms,
// is not blank and uses the same marks as its source.
void TestLanguages::everyMessageIsTranslated()
{
    QFETCH(QString, language);
    QFETCH(int, pluralForms);
    const QList<Message> messages =
        messagesOf(QDir(VANTREL_TRANSLATIONS).filePath("vantrel_" + language + ".ts"));
    // A floor against a file read only in part or not at all, for which the loop below would have
    // little or nothing to fail on.
    QVERIFY(messages.size() > 200);
    for (const Message& message : messages) {
        // Names the message in a failure. The test goes through hundreds of them in one row, so
        // the row's name would not tell which one it was.
        const QByteArray which = (message.context + ": " + message.source).toUtf8();
        QVERIFY2(!message.unfinished, which);
        const bool plural = message.source.contains("%n");
        // Ties the two signs of a plural together. A source with %n that is not marked as plural
        // in the file has one translation where two or three are due, and fails; so does a plural
        // without %n.
        QVERIFY2(message.translations.size() == (plural ? pluralForms : 1), which);
        for (const QString& text : message.translations) {
            QVERIFY2(!text.trimmed().isEmpty(), which);
            // Holds for every plural form, so the singular must keep its %n as well and cannot
            // write the number out as a word.
            QVERIFY2(placeholders(text) == placeholders(message.source), which);
        }
    }
}

// The lists follow the fields of SeenTexts and the order in which seenTexts() fills them. Each
// caption text stands twice in startUp because the window has two pairs of captions.
void TestLanguages::theWindowsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("startUp");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QString>("pasteProblem");
    QTest::addColumn<QStringList>("helpTexts");

    // Compared letter for letter, so the blank at the end of the first method's line and the
    // backtick in "program`s" belong to the expected texts.
    QTest::newRow("English")
        << ""
        << QStringList{"Vantrel (by the Vantrel authors)",
                       "Random",
                       "Step",
                       "Clear",
                       "Help",
                       "Exit",
                       "Construct",
                       "Coordinates of the first segment:",
                       "Coordinates of the second segment:",
                       "Coordinates of the first segment:",
                       "Coordinates of the second segment:"}
        << QStringList{messages::step1, messages::step2, messages::step3, messages::step4,
                       messages::step5}
        << QStringList{"Step",
                       "Step back",
                       "Restart the explanation",
                       "Examples",
                       "Open a lesson...",
                       "Next pair",
                       "Previous pair",
                       "Undo the pair",
                       "Redo the pair",
                       "Names and vectors",
                       "Numbers of the test",
                       "Move the ends",
                       "Predict each step",
                       "Do each step yourself",
                       "Challenges",
                       "Check the challenge",
                       "Presentation view",
                       "Paste a pair",
                       "Copy",
                       "Save the figure...",
                       "Save for tactile printing...",
                       "Save all stages...",
                       "Save the lesson...",
                       "Results...",
                       "Save the results...",
                       "Introduction to the test",
                       "Help",
                       "Exit",
                       "Menu"}
        << QStringList{"Numbers of the test",
                       "Decided by both inequalities and the rectangles: the segments cross."}
        << QStringLiteral("Nothing was pasted. Found 3 numbers; a pair takes eight, in the order "
                          "x1 y1 x2 y2 x3 "
                          "y3 x4 y4.")
        << QStringList{
               "Help",
               QStringLiteral(
                   "This viewer shows if segments are crossing or not. Description of the "
                   "algorithm is"),
               "here.",
               "You can use one of three methods to define coordinates of segments:",
               "1. Press \"random\" to choose random coordinates; ",
               "2. Set up coordinates of segments and press \"Construct\";",
               QStringLiteral("3. Set up four points by the way of pressing on special part of "
                              "program`s window."),
               "Vantrel 1.1, by the Vantrel authors",
               "OK"};

    // The link reads "hier" without a full stop, because the German sentence goes on after it. The
    // word that follows has a label of its own, which theHelpWindowsLinkStandsInItsSentence()
    // checks.
    QTest::newRow("German")
        << "de"
        << QStringList{"Vantrel (von den Vantrel-Autoren)",
                       "Zufall",
                       "Schritt",
                       "Leeren",
                       "Hilfe",
                       "Beenden",
                       "Konstruieren",
                       "Koordinaten der ersten Strecke:",
                       "Koordinaten der zweiten Strecke:",
                       "Koordinaten der ersten Strecke:",
                       "Koordinaten der zweiten Strecke:"}
        << QStringList{"Schritt 1: Prüfe, ob (p3-p1)x(p2-p1)*(p4-p1)x(p2-p1)<=0 ist.",
                       QStringLiteral("Schritt 2: Die erste Ungleichung gilt. Prüfe, ob "
                                      "(p1-p3)x(p4-p3)*(p2-p3)x(p4-p3)<=0 ist."),
                       QStringLiteral(
                           "Schritt 3: Beide Ungleichungen gelten. Prüfe, ob sich die Rechtecke "
                           "überlappen."),
                       "Schritt 4: Die Rechtecke überlappen sich.",
                       QStringLiteral("Schritt 5: Rechtecke überlappen, beide Ungleichungen "
                                      "gelten. Die Strecken "
                                      "schneiden sich.")}
        << QStringList{"Schritt",
                       "Schritt zurück",
                       "Erklärung neu beginnen",
                       "Beispiele",
                       "Lektion öffnen...",
                       "Nächstes Paar",
                       "Voriges Paar",
                       "Paar rückgängig machen",
                       "Paar wiederherstellen",
                       "Namen und Vektoren",
                       "Zahlen des Tests",
                       "Endpunkte verschieben",
                       "Jeden Schritt vorhersagen",
                       "Jeden Schritt selbst ausführen",
                       "Aufgaben",
                       "Aufgabe prüfen",
                       "Präsentationsansicht",
                       "Paar einfügen",
                       "Kopieren",
                       "Abbildung speichern...",
                       "Für taktilen Druck speichern...",
                       "Alle Stufen speichern...",
                       "Lektion speichern...",
                       "Ergebnisse...",
                       "Ergebnisse speichern...",
                       "Einführung in den Test",
                       "Hilfe",
                       "Beenden",
                       "Menü"}
        << QStringList{"Zahlen des Tests",
                       QStringLiteral("Entschieden durch beide Ungleichungen und die "
                                      "Rechtecke: Die Strecken schneiden sich.")}
        << QStringLiteral("Nichts wurde eingefügt. 3 Zahlen gefunden; ein Paar braucht acht in der "
                          "Reihenfolge "
                          "x1 y1 x2 y2 x3 y3 x4 y4.")
        << QStringList{"Hilfe",
                       "Vantrel zeigt, ob sich Strecken schneiden. Der Algorithmus wird",
                       "hier",
                       "Ein Paar lässt sich auf drei Arten festlegen:",
                       "1. Drücken Sie „Zufall“ für zufällige Koordinaten;",
                       "2. Geben Sie Koordinaten ein und drücken Sie „Konstruieren“;",
                       "3. Klicken Sie vier Punkte auf die Zeichenfläche des Fensters.",
                       "Vantrel 1.1, von den Vantrel-Autoren",
                       "OK"};

    QTest::newRow("French")
        << "fr"
        << QStringList{"Vantrel (par les auteurs de Vantrel)",
                       "Aléatoire",
                       "Étape",
                       "Effacer",
                       "Aide",
                       "Quitter",
                       "Construire",
                       "Coordonnées du premier segment\u00A0:",
                       "Coordonnées du second segment\u00A0:",
                       "Coordonnées du premier segment\u00A0:",
                       "Coordonnées du second segment\u00A0:"}
        << QStringList{"Étape 1\u00A0: on vérifie si (p3-p1)x(p2-p1)*(p4-p1)x(p2-p1)<=0.",
                       QStringLiteral(
                           "Étape 2\u00A0: la première inégalité est vraie. On vérifie si "
                           "(p1-p3)x(p4-p3)*(p2-p3)x(p4-p3)<=0."),
                       QStringLiteral(
                           "Étape 3\u00A0: les deux inégalités sont vraies. On vérifie si "
                           "les rectangles "
                           "se chevauchent."),
                       "Étape 4\u00A0: les rectangles se chevauchent.",
                       QStringLiteral("Étape 5\u00A0: les rectangles se chevauchent, les deux "
                                      "inégalités sont vraies. Les "
                                      "segments se coupent.")}
        << QStringList{"Étape",
                       "Étape précédente",
                       "Recommencer l’explication",
                       "Exemples",
                       "Ouvrir une leçon...",
                       "Couple suivant",
                       "Couple précédent",
                       "Annuler le couple",
                       "Rétablir le couple",
                       "Noms et vecteurs",
                       "Nombres du test",
                       "Déplacer les extrémités",
                       "Prédire chaque étape",
                       "Faire chaque étape soi-même",
                       "Défis",
                       "Vérifier le défi",
                       "Vue de présentation",
                       "Coller un couple",
                       "Copier",
                       "Enregistrer la figure...",
                       "Enregistrer pour l’impression en relief...",
                       "Enregistrer toutes les étapes...",
                       "Enregistrer la leçon...",
                       "Résultats...",
                       "Enregistrer les résultats...",
                       "Introduction au test",
                       "Aide",
                       "Quitter",
                       "Menu"}
        << QStringList{"Nombres du test",
                       // The numbers window's plain text gives its no-break spaces as spaces.
                       QStringLiteral("Décidé par les deux inégalités et les rectangles : "
                                      "les segments se coupent.")}
        << QStringLiteral(
               "Rien n’a été collé. 3 nombres trouvés\u202F; un couple en prend huit, dans "
               "l’ordre x1 y1 "
               "x2 y2 x3 y3 x4 y4.")
        << QStringList{
               "Aide",
               "Ce programme montre si des segments se coupent. L’algorithme est décrit",
               "ici.",
               "Un couple se définit de trois manières\u00A0:",
               "1. Appuyez sur «\u00A0Aléatoire\u00A0» pour des coordonnées au hasard\u202F;",
               "2. Saisissez les coordonnées et appuyez sur «\u00A0Construire\u00A0»\u202F;",
               "3. Cliquez quatre points sur la planche de la fenêtre.",
               "Vantrel 1.1, par les auteurs de Vantrel",
               "OK"};
}

void TestLanguages::theWindowsSpeakTheLanguage()
{
    QFETCH(QString, language);
    const ProgramLanguage speaking(language);
    // Gathered while the language object is alive; it stays in force for every window that
    // seenTexts() builds.
    const SeenTexts seen = seenTexts();
    QFETCH(QStringList, startUp);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, menu);
    QFETCH(QStringList, numbers);
    QFETCH(QString, pasteProblem);
    QFETCH(QStringList, helpTexts);
    // Compared part by part, so that a failure shows which area of the program is concerned. The
    // first mismatch ends the row.
    QCOMPARE(seen.startUp, startUp);
    QCOMPARE(seen.steps, steps);
    QCOMPARE(seen.menu, menu);
    QCOMPARE(seen.numbers, numbers);
    QCOMPARE(seen.pasteProblem, pasteProblem);
    QCOMPARE(seen.helpTexts, helpTexts);
}

void TestLanguages::everyLanguageIsComplete_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : ProgramLanguage::translated()) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

// Compares all the texts of a language with the English ones without knowing the right words, so
// it covers languages that have no written-out row above. It finds texts that are blank, left in
// English or shown with a mark not filled in.
void TestLanguages::everyLanguageIsComplete()
{
    QFETCH(QString, language);
    // Must come before the language is set, as the same call gives the translated texts
    // afterwards. It also relies on the previous row's language having ended with its object.
    const QStringList english = allOf(seenTexts());
    const ProgramLanguage speaking(language);
    const QStringList translated = allOf(seenTexts());
    // The loop uses one index for both lists, so they must be equally long before it starts.
    QCOMPARE(translated.size(), english.size());
    // Texts that are the same in some language as in English.
    const QStringList alike{"OK", "Menu"};
    for (qsizetype index = 0; index < english.size(); ++index) {
        const QString& text = translated[index];
        const QByteArray which = english[index].toUtf8();
        QVERIFY2(!text.trimmed().isEmpty(), which);
        // A mark still to be seen in a window means that the program put no value in its place.
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("%[1-9n]"))), which);
        // A text equal to the English one counts as untranslated unless it is listed as alike:
        // "Menu" is right in French, "OK" in German.
        QVERIFY2(text != english[index] || alike.contains(text), which);
    }
}

// The counts are chosen where the forms change, and none is eight, the count that makes a pair.
// The texts lack the "Nothing was pasted." of the message box, because the test asks
// pairFromText() directly.
void TestLanguages::countsTakeTheLanguagesPluralForms_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("numbers");
    QTest::addColumn<QString>("problem");
    const QString order = QStringLiteral("x1 y1 x2 y2 x3 y3 x4 y4.");
    QTest::newRow("en 1") << "" << 1 << "Found 1 number; a pair takes eight, in the order " + order;
    QTest::newRow("en 9") << "" << 9
                          << "Found 9 numbers; a pair takes eight, in the order " + order;
    QTest::newRow("de 1") << "de" << 1
                          << "1 Zahl gefunden; ein Paar braucht acht in der Reihenfolge " + order;
    // French counts zero as singular, "0 nombre", where English would say "0 numbers".
    QTest::newRow("fr 0") << "fr" << 0
                          << "0 nombre trouvé\u202F; un couple en prend huit, dans l’ordre " +
                                 order;
    QTest::newRow("fr 2") << "fr" << 2
                          << "2 nombres trouvés\u202F; un couple en prend huit, dans l’ordre " +
                                 order;
    const QString russian = QStringLiteral("; пара — это восемь чисел в порядке ") + order;
    // Russian chooses by the last digits: 1 and 21 share a form, 3 takes the second and 5 the
    // third.
    QTest::newRow("ru 1") << "ru" << 1 << "Найдено 1 число" + russian;
    QTest::newRow("ru 3") << "ru" << 3 << "Найдено 3 числа" + russian;
    QTest::newRow("ru 5") << "ru" << 5 << "Найдено 5 чисел" + russian;
    QTest::newRow("ru 21") << "ru" << 21 << "Найдено 21 число" + russian;
    // Twelve ends in 2 but takes the form of five, not that of two: the numbers from 11 to 14 are
    // an exception.
    QTest::newRow("uk 12") << "uk" << 12
                           << "Знайдено 12 чисел; пара — це вісім чисел у порядку " + order;
}

void TestLanguages::countsTakeTheLanguagesPluralForms()
{
    QFETCH(QString, language);
    QFETCH(int, numbers);
    QFETCH(QString, problem);
    const ProgramLanguage speaking(language);
    // Repeats the number as often as the row says: 3 gives "7 7 7", and 0 gives an empty text. The
    // values do not matter, only how many there are.
    const std::string text = QStringList(numbers, QStringLiteral("7")).join(' ').toStdString();
    QCOMPARE(QString::fromStdString(pairFromText(text).problem), problem);
}

void TestLanguages::theMenuEntryAndTheSoftwareCentresSpeakEachLanguage_data()
{
    // Fills this test's own table by calling the other function, so both run for the same
    // languages.
    everyLanguageIsComplete_data();
}

// Checks the two files that desktops and software centres read instead of the program: the menu
// entry, line by line, and the description, by counting its translated elements.
void TestLanguages::theMenuEntryAndTheSoftwareCentresSpeakEachLanguage()
{
    QFETCH(QString, language);
    QFile entryFile(QStringLiteral(DESKTOP_FILE));
    QVERIFY(entryFile.open(QIODevice::ReadOnly));
    const QStringList entry = QString::fromUtf8(entryFile.readAll()).split('\n');
    // A translated key has the form "Comment[de]=". The language is put in as the program names
    // it, pt_BR for example, so the entry must use the same spelling.
    for (const QString key : {"GenericName", "Comment", "Keywords"}) {
        const QString prefix = key + '[' + language + "]=";
        const auto line = std::find_if(entry.begin(), entry.end(), [&prefix](const QString& l) {
            return l.startsWith(prefix);
        });
        // The line must exist before its size is read, hence the order. Its value must have at
        // least four characters, so an empty or token entry does not pass.
        QVERIFY2(line != entry.end() && line->size() > prefix.size() + 3, qPrintable(prefix));
    }
    if (language == "de") {
        // One whole line as a sample, with an umlaut in it, which also shows that the file is
        // UTF-8.
        QVERIFY(entry.contains("GenericName[de]=Betrachter für Streckenschnitte"));
    }

    // Each paragraph, item and summary of the description in English has one in the language.
    QFile metadataFile(QStringLiteral(METAINFO_FILE));
    QVERIFY(metadataFile.open(QIODevice::ReadOnly));
    QMap<QString, int> english;
    QMap<QString, int> translated;
    QXmlStreamReader xml(&metadataFile);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const QString name = xml.name().toString();
        if (name != "p" && name != "li" && name != "summary") {
            continue;
        }
        // No xml:lang means that the element is the English original; anything else is a
        // translation into the language named.
        const auto lang = xml.attributes().value(QStringLiteral("xml:lang"));
        if (lang.isEmpty()) {
            // A name not met before starts at 0, so a kind of element the description does not use
            // stays out of the map.
            ++english[name];
        } else if (lang == language && !xml.readElementText().trimmed().isEmpty()) {
            ++translated[name];
        }
    }
    // Also fails on a translated element with another element inside it, since readElementText()
    // accepts text alone and raises an error otherwise.
    QVERIFY(!xml.hasError());
    // Compares the counts by kind of element. Were there three p and four li in English, the
    // language would need three and four as well; one missing translation makes the maps differ.
    QCOMPARE(translated, english);
}

void TestLanguages::whatOneLanguageCopiedAnotherPastes_data()
{
    QTest::addColumn<QString>("copiedIn");
    QTest::addColumn<QString>("pastedIn");
    const QStringList languages = QStringList{""} + ProgramLanguage::translated();
    for (qsizetype index = 0; index < languages.size(); ++index) {
        const QString& from = languages[index];
        // Each language hands over to the next and the last one to the first. So every language
        // copies once and pastes once, in as many rows as there are languages rather than in the
        // square of that number.
        const QString& to = languages[(index + 1) % languages.size()];
        QTest::newRow(
            qPrintable((from.isEmpty() ? "en" : from) + " to " + (to.isEmpty() ? "en" : to)))
            << from << to;
    }
    // The ring never pastes into the language that copied, so this row adds that case.
    QTest::newRow("de to de") << "de"
                              << "de";
}

void TestLanguages::whatOneLanguageCopiedAnotherPastes()
{
    QFETCH(QString, copiedIn);
    QFETCH(QString, pastedIn);
    // Eight different numbers, so that two coordinates exchanged on the way would show.
    const SegmentPair pair{{12, 34}, {256, 78}, {90, 123}, {301, 250}};
    // The leading :: is needed because QFETCH has declared a local string with the same name as
    // the function.
    const QString text = ::copiedIn(copiedIn, pair);
    // The points are written alike in every language, with a semicolon between the coordinates and
    // two spaces between the points; that is what lets another language read them.
    QVERIFY2(text.contains("(12; 34)  (256; 78)"), qPrintable(text));
    QCOMPARE(::pastedIn(pastedIn, text), pair);
}

void TestLanguages::aWrongAnswerIsToldAsTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("told"); // after a wrong answer before Step 2 on the typed pair
    QTest::newRow("English") << ""
                             << "Not so: on different sides. ";
    // The word after the colon starts with a capital in German and a small letter in the other two
    // rows, which is the difference this test watches.
    QTest::newRow("German") << "de"
                            << "Nicht richtig: Sie liegen auf verschiedenen Seiten. ";
    QTest::newRow("Russian") << "ru"
                             << "Не так: они лежат по разные стороны. ";
}

// The answer's words keep the case the translation gives them.
void TestLanguages::aWrongAnswerIsToldAsTranslated()
{
    QFETCH(QString, language);
    QFETCH(QString, told);
    const ProgramLanguage speaking(language);
    TForm1 form;
    showAndActivate(form);
    clickButton(button(form, buttons::construct));
    // Set before the steps, because only with prediction on does a step ask its question instead
    // of going on.
    action(form, "predict")->setChecked(true);
    action(form, "step")->trigger();
    action(form, "step")->trigger();
    auto* window = form.findChild<QuestionWindow*>("predictWindow");
    QVERIFY(window != nullptr);
    // The key has to reach the question, so the window must be active before it is pressed.
    QTRY_VERIFY(window->isActiveWindow());
    pressKey(Qt::Key_2); // on the same side: the typed pair's ends lie on different sides
    // Only the beginning is compared, as the reason for the right answer follows it.
    QVERIFY2(window->told().startsWith(told), qPrintable(window->told()));
}

// The same three formulas in each language. The numbers belong together: d1 is -17000, and
// -119000000 is that times 7000.
void TestLanguages::theFormulasAreSpokenInTheLanguagesGrammar_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("equality"); // "d1 = (p3-p1)x(p2-p1) = -17000" in words
    QTest::addColumn<QString>("ranges");   // "x 100..200, y 5..20" in words
    QTest::addColumn<QString>("relation"); // "d1 * d2 = -119000000 <= 0" in words
    QTest::newRow("English") << ""
                             << "d1 equals the cross product of p3 minus p1 and p2 minus p1 equals "
                                "minus 17000"
                             << "x 100 to 200, y 5 to 20"
                             << "d1 times d2 equals minus 119000000, which is at most zero";
    QTest::newRow("German") << "de"
                            << "d1 gleich dem Kreuzprodukt von p3 minus p1 und p2 minus p1 gleich "
                               "minus 17000"
                            << "x 100 bis 200, y 5 bis 20"
                            << "d1 mal d2 gleich minus 119000000, das ist höchstens null";
    QTest::newRow("Spanish") << "es"
                             << "d1 es igual al producto vectorial de p3 menos p1 y p2 menos p1 "
                                "es igual a menos 17000"
                             << "x 100 a 200, y 5 a 20"
                             << "d1 por d2 es igual a menos 119000000, que es a lo sumo cero";
    QTest::newRow("Brazilian Portuguese")
        << "pt_BR"
        << "d1 é igual ao produto vetorial de p3 menos p1 e p2 menos p1 é igual a menos 17000"
        << "x 100 a 200, y 5 a 20"
        << "d1 vezes d2 é igual a menos 119000000, que é no máximo zero";
    // Here the cross product stands in the dative after "равно", and a range needs a word before
    // each of its ends, "от" and "до". Neither can be had by replacing the English words one at a
    // time.
    QTest::newRow("Russian") << "ru"
                             << "d1 равно векторному произведению p3 минус p1 и p2 минус p1 равно "
                                "минус 17000"
                             << "x от 100 до 200, y от 5 до 20"
                             << "d1 умножить на d2 равно минус 119000000, что не больше нуля";
    QTest::newRow("Ukrainian") << "uk"
                               << "d1 дорівнює векторному добутку p3 мінус p1 і p2 мінус p1 "
                                  "дорівнює мінус 17000"
                               << "x від 100 до 200, y від 5 до 20"
                               << "d1 помножити на d2 дорівнює мінус 119000000, що не більше нуля";
}

// A cross product that something equals, and a range, each spoken in a whole phrase of the
// language's own, not pieced together from words.
void TestLanguages::theFormulasAreSpokenInTheLanguagesGrammar()
{
    QFETCH(QString, language);
    QFETCH(QString, equality);
    QFETCH(QString, ranges);
    QFETCH(QString, relation);
    const ProgramLanguage speaking(language);
    // Calls inWords() directly, without a window. The product sign x between brackets has to
    // become "cross product", while the x that names a coordinate in the next formula stays a
    // letter.
    QCOMPARE(QString::fromStdString(inWords("d1 = (p3-p1)x(p2-p1) = -17000")), equality);
    QCOMPARE(QString::fromStdString(inWords("x 100..200, y 5..20")), ranges);
    QCOMPARE(QString::fromStdString(inWords("d1 * d2 = -119000000 <= 0")), relation);
}

// French sets a no-break space before : ; ? ! and inside « », so that no line begins with one
// of them.
void TestLanguages::frenchKeepsItsNoBreakSpaces()
{
    const QRegularExpression breakable(QStringLiteral("[ \\n][:;?!»]|«[ \\n]"));
    // Reads the file rather than the windows, which also covers messages no window shows here and
    // avoids plain text that turns no-break spaces into ordinary ones.
    for (const Message& message :
         messagesOf(QStringLiteral(VANTREL_TRANSLATIONS "/vantrel_fr.ts"))) {
        for (const QString& translation : message.translations) {
            QVERIFY2(!breakable.match(translation).hasMatch(), qPrintable(translation));
        }
    }
}

// A stem ends before the verb's endings begin, so "überlapp" fits both "überlappen" and
// "überlappt". The rows are written by hand, and a new language needs its stem added.
void TestLanguages::oneTermForOverlappingRectangles_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("overlap"); // the stem of the one verb for rectangles that overlap
    QTest::newRow("de") << "de"
                        << "überlapp";
    QTest::newRow("fr") << "fr"
                        << "chevauch";
    QTest::newRow("es") << "es"
                        << "superpon";
    QTest::newRow("pt_BR") << "pt_BR"
                           << "sobrepõ";
    QTest::newRow("ru") << "ru"
                        << "перекрыва";
    QTest::newRow("uk") << "uk"
                        << "перекрива";
}

// Whether the bounding rectangles cross or overlap, every message says it with the one verb for
// regions that overlap.
void TestLanguages::oneTermForOverlappingRectangles()
{
    QFETCH(QString, language);
    QFETCH(QString, overlap);
    // Finds the two words in either order, but [^.:]* keeps them within one clause. "Decided by
    // both inequalities and the rectangles: the segments cross." is passed over, as a colon parts
    // them; there the crossing is that of the segments, which German calls "schneiden".
    const QRegularExpression rectanglesMeet(
        QStringLiteral("rectangles?[^.:]*(cross|overlap)|(cross|overlap)[^.:]*rectangles?"),
        QRegularExpression::CaseInsensitiveOption);
    // Counts the messages the pattern picks out, so that the test cannot pass by finding none.
    int checked = 0;
    for (const Message& message :
         messagesOf(QDir(VANTREL_TRANSLATIONS).filePath("vantrel_" + language + ".ts"))) {
        if (!rectanglesMeet.match(message.source).hasMatch()) {
            continue;
        }
        for (const QString& translation : message.translations) {
            // Case is ignored because the verb may open a sentence.
            QVERIFY2(translation.contains(overlap, Qt::CaseInsensitive),
                     qPrintable(message.source + " => " + translation));
        }
        ++checked;
    }
    QVERIFY(checked >= 10); // the Step messages, the questions, the reasons, the verdicts
}

void TestLanguages::theHelpWindowsLinkStandsInItsSentence_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("sentence"); // the first line whole, as a screen reader says it
    QTest::addColumn<QString>("rest");     // the words after the link
    QTest::newRow("English") << ""
                             << "This viewer shows if segments are crossing or not. Description "
                                "of the algorithm is here."
                             << "";
    // The one row with words after the link, and so the one that expects a third label.
    QTest::newRow("German") << "de"
                            << "Vantrel zeigt, ob sich Strecken schneiden. Der Algorithmus wird "
                               "hier erklärt."
                            << "erklärt.";
    // These languages end the sentence with the link. Their sentence is left empty, so the whole
    // wording is not compared, only that the spoken name contains the link's text.
    for (const char* language : {"fr", "es", "pt_BR", "ru", "uk"}) {
        QTest::newRow(language) << language << QString() << "";
    }
}

// The link stands where the language puts it in the first sentence, each part after the one
// before it with the gap the English words have; a screen reader hears the sentence whole.
void TestLanguages::theHelpWindowsLinkStandsInItsSentence()
{
    QFETCH(QString, language);
    QFETCH(QString, sentence);
    QFETCH(QString, rest);
    int englishGap = 0;
    {
        // Built in a block of its own before the language is set, so that the gap comes from the
        // English layout and the window is gone before the translated one is made.
        TForm2 english;
        const auto* first = control<QLabel>(english, "Label1");
        // The gap is what lies between the end of the first label's words and the link. If Label1
        // stood at 8 with words 396 wide, a link at 408 would leave 408 - 8 - 396 = 4.
        englishGap = control<QLabel>(english, "Label2")->x() - first->x() -
                     first->fontMetrics().horizontalAdvance(first->text());
        QCOMPARE(control<QLabel>(english, "Label2")->pos(), QPoint(408, 16)); // as the form has it
    }
    const ProgramLanguage speaking(language);
    TForm2 help;
    const auto* first = control<QLabel>(help, "Label1");
    const auto* link = control<QLabel>(help, "Label2");
    const QFontMetrics words(first->font());
    // Starts from the width of the translated words, so the link moves with the length of the
    // sentence while the gap stays the English one.
    QCOMPARE(link->x(), first->x() + words.horizontalAdvance(first->text()) + englishGap);
    QCOMPARE(link->y(), first->y());
    const auto* after = help.findChild<QLabel*>("Label1Rest");
    // Holds both ways: the third label must exist where words follow the link, and must not where
    // none do.
    QCOMPARE(after != nullptr, !rest.isEmpty());
    if (after != nullptr) {
        QCOMPARE(after->text(), rest);
        QCOMPARE(after->x(), link->x() + words.horizontalAdvance(link->text()) + englishGap);
        // right() is the last column of pixels the label covers, so being less than the width
        // keeps the whole label inside the window.
        QVERIFY(after->geometry().right() < help.width());
    }
    // The query takes a pointer that is not const, though only the name is read. It is asked of
    // the first label, which speaks for the link and the rest as well.
    const QString said =
        QAccessible::queryAccessibleInterface(const_cast<QLabel*>(first))->text(QAccessible::Name);
    if (!sentence.isEmpty()) {
        QCOMPARE(said, sentence);
    }
    QVERIFY(said.contains(link->text()));
}

// Provides main() with a QApplication, which the widgets need, and runs the private slots, each
// once for every row of its _data function.
QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
