<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccessibleMenu</name>
    <message>
        <source>not checked</source>
        <translation>nicht aktiviert</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>Board cleared. Type a pair into the fields and press Construct, or press Random, or click four points on the board.</source>
        <translation>Zeichenfläche geleert. Geben Sie ein Paar in die Felder ein und drücken Sie Konstruieren, drücken Sie Zufall oder klicken Sie vier Punkte auf die Zeichenfläche.</translation>
    </message>
    <message>
        <source>Stepped back: Step%1 comes next.</source>
        <translation>Zurückgegangen: Als Nächstes kommt Schritt %1.</translation>
    </message>
    <message>
        <source>Stepped back to Step %1. %2</source>
        <translation>Zurück zu Schritt %1. %2</translation>
    </message>
    <message>
        <source>Explanation restarted: Step1 comes next.</source>
        <translation>Erklärung neu begonnen: Als Nächstes kommt Schritt 1.</translation>
    </message>
    <message>
        <source>Names and vectors shown.</source>
        <translation>Namen und Vektoren eingeblendet.</translation>
    </message>
    <message>
        <source>Names and vectors hidden.</source>
        <translation>Namen und Vektoren ausgeblendet.</translation>
    </message>
    <message>
        <source>Moving the ends: drag an end on the board, or on the board choose one with 1 to 4 and move it with the arrow keys, with Shift by ten.</source>
        <translation>Endpunkte verschieben: Ziehen Sie einen Endpunkt auf der Zeichenfläche, oder wählen Sie dort einen mit 1 bis 4 und verschieben Sie ihn mit den Pfeiltasten, mit Umschalt um zehn.</translation>
    </message>
    <message>
        <source>Moving the ends off.</source>
        <translation>Endpunkte verschieben aus.</translation>
    </message>
    <message>
        <source>p%1 chosen, at x %2, y %3.</source>
        <translation>p%1 gewählt, bei x %2, y %3.</translation>
    </message>
    <message>
        <source>Predicting each step: Step asks first what the stage will tell.</source>
        <translation>Jeden Schritt vorhersagen: Schritt fragt zuerst, was die Stufe zeigen wird.</translation>
    </message>
    <message>
        <source>Predicting off.</source>
        <translation>Vorhersagen aus.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>An answer after its question, said with its key: %1 the key, %2 the answer.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Saved to %1.</source>
        <translation>Gespeichert als %1.</translation>
    </message>
    <message>
        <source>the board cleared for four clicks</source>
        <extracomment>What undo or redo shows again: a pair, as &quot;first segment from 100, 100 to 200, 200; second segment from ...&quot;, or the board cleared.</extracomment>
        <translation>die Zeichenfläche geleert für vier Klicks</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <translation>Rückgängig gemacht: %1.</translation>
    </message>
    <message>
        <source>Redone: %1.</source>
        <translation>Wiederhergestellt: %1.</translation>
    </message>
    <message>
        <source>Lesson: %1. %2</source>
        <extracomment>A lesson opened: %1 is its title, %2 its first pair with its place.</extracomment>
        <translation>Lektion: %1. %2</translation>
    </message>
    <message>
        <source>The explanation is complete: %1 restarts it.</source>
        <extracomment>Step pressed at a conclusion: %1 is the key of Restart the explanation, as &quot;Home&quot;.</extracomment>
        <translation>Die Erklärung ist vollständig: %1 beginnt sie von vorn.</translation>
    </message>
    <message>
        <source>This is the last pair of the lesson.</source>
        <translation>Das ist das letzte Paar der Lektion.</translation>
    </message>
    <message>
        <source>This is the first pair of the lesson.</source>
        <translation>Das ist das erste Paar der Lektion.</translation>
    </message>
    <message>
        <source>The fields do not show the pair on the board: Construct would draw theirs instead.</source>
        <translation>Die Felder zeigen nicht das Paar auf der Zeichenfläche: Konstruieren würde stattdessen ihres zeichnen.</translation>
    </message>
    <message>
        <source>Vantrel shows whether two segments cross and explains the test step by step. Press Random, or type a pair and press Construct, then press Step. Shift+F10 opens the menu with every command and its key; Shift+F1 opens an introduction to the test.</source>
        <translation>Vantrel zeigt, ob sich zwei Strecken schneiden, und erklärt den Test Schritt für Schritt. Drücken Sie Zufall oder geben Sie ein Paar ein und drücken Sie Konstruieren, dann drücken Sie Schritt. Umschalt+F10 öffnet das Menü mit allen Befehlen und ihren Tasten; Umschalt+F1 öffnet eine Einführung in den Test.</translation>
    </message>
</context>
<context>
    <name>BoardExchange</name>
    <message>
        <source>Paste a pair</source>
        <translation>Paar einfügen</translation>
    </message>
    <message>
        <source>Nothing was pasted. %1</source>
        <extracomment>%1 says why, as &quot;Found 3 numbers; a pair takes eight, ...&quot;.</extracomment>
        <translation>Nichts wurde eingefügt. %1</translation>
    </message>
    <message>
        <source>Save the figure</source>
        <translation>Abbildung speichern</translation>
    </message>
</context>
<context>
    <name>ChallengeChecker</name>
    <message>
        <source>Check the pair</source>
        <extracomment>The one answer of the challenge window, on its button.</extracomment>
        <translation>Paar prüfen</translation>
    </message>
    <message>
        <source>No pair is shown yet: define one, then check it.</source>
        <translation>Noch ist kein Paar zu sehen: Legen Sie eines fest und prüfen Sie es dann.</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>Aufgabe</translation>
    </message>
</context>
<context>
    <name>Challenges</name>
    <message>
        <source>The first inequality rules the crossing out: %1</source>
        <extracomment>%1 is the first inequality&apos;s reason, as &quot;d1 = 5 and d2 = 7 have the same sign: p3 and p4 lie on the same side of the line through p1 and p2.&quot;</extracomment>
        <translation>Die erste Ungleichung schließt einen Schnitt aus: %1</translation>
    </message>
    <message>
        <source>The second inequality rules the crossing out: %1</source>
        <translation>Die zweite Ungleichung schließt einen Schnitt aus: %1</translation>
    </message>
    <message>
        <source>The segments meet. %1</source>
        <extracomment>%1 is &quot;Both inequalities hold and the bounding rectangles overlap.&quot;</extracomment>
        <translation>Die Strecken treffen sich. %1</translation>
    </message>
    <message>
        <source>The segments do not lie on one line: %1 is not 0.</source>
        <extracomment>%1 is a cross product that is not 0, as &quot;d1 = -17000&quot;.</extracomment>
        <translation>Die Strecken liegen nicht auf einer Geraden: %1 ist nicht 0.</translation>
    </message>
    <message>
        <source>The segments lie on one line: d1 to d4 are all 0.</source>
        <translation>Die Strecken liegen auf einer Geraden: d1 bis d4 sind alle 0.</translation>
    </message>
    <message>
        <source>The first inequality holds: %1</source>
        <extracomment>%1 is why, as &quot;d1 = -17000 and d2 = 7000 have opposite signs: ...&quot;</extracomment>
        <translation>Die erste Ungleichung gilt: %1</translation>
    </message>
    <message>
        <source>The second inequality holds: %1</source>
        <translation>Die zweite Ungleichung gilt: %1</translation>
    </message>
    <message>
        <source>The segments meet, but not at an end of both.</source>
        <translation>Die Strecken treffen sich, aber nicht in einem gemeinsamen Endpunkt.</translation>
    </message>
    <message>
        <source>The segments lie on one line and share more than an end.</source>
        <translation>Die Strecken liegen auf einer Geraden und haben mehr als einen Endpunkt gemeinsam.</translation>
    </message>
    <message>
        <source>The segments meet at an end of both: they touch, they make no T.</source>
        <translation>Die Strecken treffen sich in einem gemeinsamen Endpunkt: Sie berühren sich, sie bilden kein T.</translation>
    </message>
    <message>
        <source>None of d1 to d4 is 0: no end lies on the other segment, the segments cross inside both.</source>
        <translation>Keines von d1 bis d4 ist 0: Kein Endpunkt liegt auf der anderen Strecke, die Strecken schneiden sich im Inneren beider.</translation>
    </message>
    <message>
        <source>The segments lie on one line but share only a point.</source>
        <translation>Die Strecken liegen auf einer Geraden, haben aber nur einen Punkt gemeinsam.</translation>
    </message>
    <message>
        <source>(p2-p1)x(p4-p3) = %1 is not 0: the segments are not parallel.</source>
        <extracomment>%1 is the cross product of the two segments&apos; directions; keep the formula.</extracomment>
        <translation>(p2-p1)x(p4-p3) = %1 ist nicht 0: Die Strecken sind nicht parallel.</translation>
    </message>
    <message>
        <source>A pair whose segments cross</source>
        <extracomment>A challenge, in the Challenges menu: the learner builds such a pair.</extracomment>
        <translation>Ein Paar, dessen Strecken sich schneiden</translation>
    </message>
    <message>
        <source>A pair that the first inequality rules out</source>
        <translation>Ein Paar, das die erste Ungleichung ausschließt</translation>
    </message>
    <message>
        <source>Both inequalities hold but the segments do not cross</source>
        <translation>Beide Ungleichungen gelten, doch die Strecken schneiden sich nicht</translation>
    </message>
    <message>
        <source>Only the second inequality rules the crossing out</source>
        <translation>Nur die zweite Ungleichung schließt einen Schnitt aus</translation>
    </message>
    <message>
        <source>Touching at an end</source>
        <translation>Berührend in einem Endpunkt</translation>
    </message>
    <message>
        <source>A T: one end on the other segment</source>
        <translation>Ein T: ein Endpunkt auf der anderen Strecke</translation>
    </message>
    <message>
        <source>Collinear and overlapping</source>
        <translation>Kollinear und überlappend</translation>
    </message>
    <message>
        <source>Collinear and apart</source>
        <translation>Kollinear und getrennt</translation>
    </message>
    <message>
        <source>Parallel and apart</source>
        <translation>Parallel und getrennt</translation>
    </message>
    <message>
        <source>Met: this pair is an answer to &quot;%1&quot;.</source>
        <extracomment>A check of the pair built; %1 is the challenge, as &quot;Touching at an end&quot;.</extracomment>
        <translation>Erfüllt: Dieses Paar löst „%1“.</translation>
    </message>
    <message>
        <source>Not yet. %1</source>
        <extracomment>%1 is what the test says of the pair, in its numbers.</extracomment>
        <translation>Noch nicht. %1</translation>
    </message>
    <message>
        <source>The rectangles do not overlap. %1</source>
        <extracomment>%1 is &quot;The rectangles&apos; ranges: x 100 to 200 and 300 to 400 do not overlap, ...&quot;.</extracomment>
        <translation>Die Rechtecke überlappen sich nicht. %1</translation>
    </message>
    <message>
        <source>A segment whose ends coincide has no direction: it cannot be parallel.</source>
        <translation>Eine Strecke mit zusammenfallenden Endpunkten hat keine Richtung: Sie kann nicht parallel sein.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Qt&apos;s own options, taken by Qt as by any Qt program:</source>
        <translation>Qts eigene Optionen, die Qt wie bei jedem Qt-Programm selbst auswertet:</translation>
    </message>
    <message>
        <source>Shows whether two line segments cross and explains the cross-product test step by step.</source>
        <extracomment>The first line of vantrel --help.</extracomment>
        <translation>Zeigt, ob sich zwei Strecken schneiden, und erklärt den Test mit dem Kreuzprodukt Schritt für Schritt.</translation>
    </message>
    <message>
        <source>Start with this pair in the coordinate fields, drawn as Construct draws it; each x from %1 to %2, each y from %1 to %3.</source>
        <extracomment>vantrel --help: %1 is the lowest coordinate, %2 the highest x, %3 the highest y.</extracomment>
        <translation>Mit diesem Paar in den Koordinatenfeldern beginnen, gezeichnet wie mit Konstruieren; jedes x von %1 bis %2, jedes y von %1 bis %3.</translation>
    </message>
    <message>
        <source>Start with this lesson, a text file of pairs, one a line, at its first pair.</source>
        <translation>Mit dieser Lektion beginnen, einer Textdatei mit einem Paar je Zeile, bei ihrem ersten Paar.</translation>
    </message>
    <message>
        <source>--summary takes the results files to sum.</source>
        <translation>--summary erwartet die Ergebnisdateien, die zusammengezählt werden sollen.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>vantrel --summary: %1 is a file&apos;s name, %2 why it could not be read.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <extracomment>vantrel --summary: %1 is a file&apos;s name, %2 a line&apos;s number, %3 what is wrong.</extracomment>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>Print, without a window, the results files given summed: each part of the test right of asked, and the pairs most often wrong.</source>
        <extracomment>vantrel --help: the option that sums a class&apos;s results files, given after it.</extracomment>
        <translation>Gibt ohne Fenster die angegebenen Ergebnisdateien zusammengezählt aus: jeden Teil des Tests, richtig von gefragt, und die Paare, die am häufigsten falsch beantwortet wurden.</translation>
    </message>
</context>
<context>
    <name>EndMoves</name>
    <message>
        <source>%1 at x %2, y %3.</source>
        <extracomment>Said as an end is moved: %1 is its name, as p3, %2 its x and %3 its y.</extracomment>
        <translation>%1 bei x %2, y %3.</translation>
    </message>
</context>
<context>
    <name>EnlargedBoard</name>
    <message>
        <source>Board</source>
        <translation>Zeichenfläche</translation>
    </message>
</context>
<context>
    <name>ExamplePairs</name>
    <message>
        <source>Crossing</source>
        <translation>Schneidend</translation>
    </message>
    <message>
        <source>Apart</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Apart, across the first&apos;s line</source>
        <extracomment>An example&apos;s name: the segments lie apart, though the second crosses the line through the first (beyond the first segment&apos;s ends).</extracomment>
        <translation>Getrennt, die zweite schneidet die Gerade der ersten</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>Parallel</translation>
    </message>
    <message>
        <source>Touching at an end</source>
        <translation>Berührend in einem Endpunkt</translation>
    </message>
    <message>
        <source>One end on the other segment (a T)</source>
        <translation>Ein Endpunkt auf der anderen Strecke (ein T)</translation>
    </message>
    <message>
        <source>Collinear and overlapping</source>
        <translation>Kollinear und überlappend</translation>
    </message>
    <message>
        <source>Collinear and apart</source>
        <translation>Kollinear und getrennt</translation>
    </message>
</context>
<context>
    <name>FigureCaption</name>
    <message>
        <source>Vantrel figure</source>
        <extracomment>A saved figure&apos;s title when its pair has no name.</extracomment>
        <translation>Vantrel-Abbildung</translation>
    </message>
    <message>
        <source>%1, before Step 1</source>
        <extracomment>A saved figure&apos;s title: %1 is the pair&apos;s name, as &quot;Crossing&quot;.</extracomment>
        <translation>%1, vor Schritt 1</translation>
    </message>
    <message>
        <source>%1, after Step %2</source>
        <extracomment>As above; %2 is the number of the last Step shown.</extracomment>
        <translation>%1, nach Schritt %2</translation>
    </message>
</context>
<context>
    <name>FigureFile</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing, sharp at any size (*.svg)</source>
        <translation>SVG-Zeichnung, scharf in jeder Größe (*.svg)</translation>
    </message>
    <message>
        <source>The figure could not be saved as %1: %2.</source>
        <translation>Die Abbildung konnte nicht als %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Save the figure</source>
        <translation>Abbildung speichern</translation>
    </message>
    <message>
        <source>Save for tactile printing</source>
        <translation>Für taktilen Druck speichern</translation>
    </message>
</context>
<context>
    <name>FigureInWords</name>
    <message>
        <source>x %1, y %2</source>
        <extracomment>A point: %1 its x, %2 its y.</extracomment>
        <translation>x %1, y %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of coordinates, as &quot;100 to 200&quot;.</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 and %2 both lie on the line through %3 and %4.</source>
        <extracomment>%1 to %4 are ends of the segments, as p3 and p4, p1 and p2.</extracomment>
        <translation>%1 und %2 liegen beide auf der Geraden durch %3 und %4.</translation>
    </message>
    <message>
        <source>%1 lies on the line through %2 and %3.</source>
        <extracomment>%1 to %3 are ends of the segments, as p3, p1 and p2.</extracomment>
        <translation>%1 liegt auf der Geraden durch %2 und %3.</translation>
    </message>
    <message>
        <source>%1 and %2 lie on opposite sides of the line through %3 and %4.</source>
        <translation>%1 und %2 liegen auf verschiedenen Seiten der Geraden durch %3 und %4.</translation>
    </message>
    <message>
        <source>%1 and %2 lie on the same side of the line through %3 and %4.</source>
        <translation>%1 und %2 liegen auf derselben Seite der Geraden durch %3 und %4.</translation>
    </message>
    <message>
        <source>p1, first segment&apos;s first end, %1</source>
        <extracomment>The figure&apos;s parts, as a screen reader names them; %1 is the point, as &quot;x 100, y 120&quot;.</extracomment>
        <translation>p1, erster Endpunkt der ersten Strecke, %1</translation>
    </message>
    <message>
        <source>p2, first segment&apos;s second end, %1</source>
        <translation>p2, zweiter Endpunkt der ersten Strecke, %1</translation>
    </message>
    <message>
        <source>p3, second segment&apos;s first end, %1</source>
        <translation>p3, erster Endpunkt der zweiten Strecke, %1</translation>
    </message>
    <message>
        <source>p4, second segment&apos;s second end, %1</source>
        <translation>p4, zweiter Endpunkt der zweiten Strecke, %1</translation>
    </message>
    <message>
        <source>first segment, from p1 to p2</source>
        <translation>erste Strecke, von p1 bis p2</translation>
    </message>
    <message>
        <source>second segment, from p3 to p4</source>
        <translation>zweite Strecke, von p3 bis p4</translation>
    </message>
    <message>
        <source>Two segments: the first from %1 to %2, the second from %3 to %4.</source>
        <extracomment>%1 to %4 are the points, as &quot;x 100, y 120&quot;.</extracomment>
        <translation>Zwei Strecken: die erste von %1 bis %2, die zweite von %3 bis %4.</translation>
    </message>
    <message>
        <source>first segment&apos;s bounding rectangle, x %1, y %2</source>
        <extracomment>%1 is the x range, %2 the y range, as &quot;100 to 200&quot;.</extracomment>
        <translation>umgebendes Rechteck der ersten Strecke, x %1, y %2</translation>
    </message>
    <message>
        <source>second segment&apos;s bounding rectangle, x %1, y %2</source>
        <translation>umgebendes Rechteck der zweiten Strecke, x %1, y %2</translation>
    </message>
    <message>
        <source>The bounding rectangles overlap.</source>
        <translation>Die umgebenden Rechtecke überlappen sich.</translation>
    </message>
    <message>
        <source>The bounding rectangles do not overlap.</source>
        <translation>Die umgebenden Rechtecke überlappen sich nicht.</translation>
    </message>
    <message>
        <source>The segments cross.</source>
        <translation>Die Strecken schneiden sich.</translation>
    </message>
    <message>
        <source>The segments do not cross.</source>
        <translation>Die Strecken schneiden sich nicht.</translation>
    </message>
</context>
<context>
    <name>FigureSaves</name>
    <message>
        <source>Lesson: %1. %2</source>
        <extracomment>A saved figure&apos;s description: %1 is the lesson&apos;s title, %2 what the figure shows.</extracomment>
        <translation>Lektion: %1. %2</translation>
    </message>
</context>
<context>
    <name>IntroductionWindow</name>
    <message>
        <source>Introduction to the test</source>
        <translation>Einführung in den Test</translation>
    </message>
    <message>
        <source>The cross product</source>
        <translation>Das Kreuzprodukt</translation>
    </message>
    <message>
        <source>Two vectors (a, b) and (c, d) have the cross product a times d minus b times c, a single number. For (-50, 120) and (100, 100) it is -50 times 100 minus 120 times 100, which is -17000.</source>
        <translation>Zwei Vektoren (a, b) und (c, d) haben das Kreuzprodukt a mal d minus b mal c, eine einzige Zahl. Für (-50, 120) und (100, 100) ist es -50 mal 100 minus 120 mal 100, also -17000.</translation>
    </message>
    <message>
        <source>Which side of a line</source>
        <translation>Auf welcher Seite einer Geraden</translation>
    </message>
    <message>
        <source>The cross product d1 of p3 minus p1 and p2 minus p1 tells where p3 lies against the line through p1 and p2: on one side when it is positive, on the other side when it is negative, and on the line itself when it is zero.</source>
        <translation>Das Kreuzprodukt d1 von p3 minus p1 und p2 minus p1 sagt, wo p3 zur Geraden durch p1 und p2 liegt: auf der einen Seite, wenn es positiv ist, auf der anderen, wenn es negativ ist, und auf der Geraden selbst, wenn es null ist.</translation>
    </message>
    <message>
        <source>On the board x grows to the right and y grows downwards, as on a screen: 0, 0 is the top left corner. So the sides are mirrored against a drawing whose y grows upwards; the test compares only signs, and it does not matter.</source>
        <translation>Auf der Zeichenfläche wächst x nach rechts und y nach unten, wie auf einem Bildschirm: 0, 0 ist die linke obere Ecke. Die Seiten sind daher gegenüber einer Zeichnung, in der y nach oben wächst, gespiegelt; der Test vergleicht nur Vorzeichen, und das ändert nichts.</translation>
    </message>
    <message>
        <source>The stages</source>
        <translation>Die Schritte</translation>
    </message>
    <message>
        <source>Step 1 works out d1 and d2, for p3 and p4 against the line through p1 and p2. Step 2 tells whether the first inequality holds: d1 times d2 is at most zero when p3 and p4 lie on different sides of that line or on it. It then works out d3 and d4, for p1 and p2 against the line through p3 and p4. Step 3 tells whether the second inequality holds. Step 4 compares the two segments&apos; bounding rectangles, and Step 5 gives the verdict. A stage whose inequality fails ends the test: the segments do not cross.</source>
        <translation>Schritt 1 berechnet d1 und d2, für p3 und p4 gegenüber der Geraden durch p1 und p2. Schritt 2 sagt, ob die erste Ungleichung gilt: d1 mal d2 ist höchstens null, wenn p3 und p4 auf verschiedenen Seiten dieser Geraden oder auf ihr liegen. Dann berechnet er d3 und d4, für p1 und p2 gegenüber der Geraden durch p3 und p4. Schritt 3 sagt, ob die zweite Ungleichung gilt. Schritt 4 vergleicht die umgebenden Rechtecke der beiden Strecken, und Schritt 5 gibt das Ergebnis. Ein Schritt, dessen Ungleichung nicht gilt, beendet den Test: Die Strecken schneiden sich nicht.</translation>
    </message>
    <message>
        <source>Why the rectangles: when all four points lie on one line, every cross product is zero and both inequalities hold, whether the segments overlap or lie apart. Only the rectangles tell these cases apart: the segments cross when both inequalities hold and the rectangles overlap.</source>
        <translation>Warum die Rechtecke: Liegen alle vier Punkte auf einer Geraden, ist jedes Kreuzprodukt null und beide Ungleichungen gelten, ob sich die Strecken überlappen oder getrennt liegen. Nur die Rechtecke unterscheiden diese Fälle: Die Strecken schneiden sich, wenn beide Ungleichungen gelten und sich die Rechtecke überlappen.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Step: %1. Step back: %2. Restart the explanation: %3. The numbers of the test: %4. Names and vectors: %5. Shift+F10 opens the window&apos;s menu with every command and its key.</source>
        <translation>Schritt: %1. Schritt zurück: %2. Erklärung neu beginnen: %3. Zahlen des Tests: %4. Namen und Vektoren: %5. Umschalt+F10 öffnet das Menü des Fensters mit allen Befehlen und ihren Tasten.</translation>
    </message>
    <message>
        <source>Move the ends (%1): on the board, 1 to 4 choose an end and the arrow keys move it, with Shift by ten.</source>
        <translation>Endpunkte verschieben (%1): Auf der Zeichenfläche wählen 1 bis 4 einen Endpunkt, und die Pfeiltasten verschieben ihn, mit Umschalt um zehn.</translation>
    </message>
    <message>
        <source>Predict each step (%1) and Do each step yourself (%2): Step asks first, and 1, 2 and 3 answer; in a task Enter checks a typed value or a drawn rectangle. Escape goes back to the main window.</source>
        <translation>Jeden Schritt vorhersagen (%1) und Jeden Schritt selbst ausführen (%2): Schritt fragt zuerst, und 1, 2 und 3 antworten; in einer Aufgabe prüft die Eingabetaste einen eingegebenen Wert oder ein gezeichnetes Rechteck. Esc führt zurück zum Hauptfenster.</translation>
    </message>
    <message>
        <source>Check the challenge chosen in the menu: %1. Presentation view: %2. A lesson&apos;s next and previous pair: %3 and %4. Undo the pair: %5.</source>
        <translation>Die im Menü gewählte Aufgabe prüfen: %1. Präsentationsansicht: %2. Nächstes und vorheriges Paar einer Lektion: %3 und %4. Paar rückgängig machen: %5.</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source># A Vantrel lesson: a pair a line, x1 y1 x2 y2 x3 y3 x4 y4 and its name.</source>
        <extracomment>The first line of a lesson file saved from pairs of the session&apos;s own; it must begin with #.</extracomment>
        <translation># Eine Vantrel-Lektion: ein Paar je Zeile, x1 y1 x2 y2 x3 y3 x4 y4 und sein Name.</translation>
    </message>
    <message>
        <source>It is larger than a lesson can be (%1 KiB).</source>
        <extracomment>Why a file is not opened as a lesson; %1 is the largest size, in KiB.</extracomment>
        <translation>Sie ist größer, als eine Lektion sein kann (%1 KiB).</translation>
    </message>
    <message>
        <source>It is not a text file in UTF-8.</source>
        <extracomment>Why a file is not opened as a lesson.</extracomment>
        <translation>Sie ist keine Textdatei in UTF-8.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A pair&apos;s place in a lesson, as &quot;3 of 8&quot;.</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1 of %2: %3</source>
        <extracomment>As above, with the pair&apos;s name: &quot;3 of 8: the T&quot;.</extracomment>
        <translation>%1 von %2: %3</translation>
    </message>
</context>
<context>
    <name>LessonFiles</name>
    <message>
        <source>Lessons (*.txt *.csv *.tsv)</source>
        <translation>Lektionen (*.txt *.csv *.tsv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open a lesson</source>
        <translation>Lektion öffnen</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>%1 konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 is no lesson. %2</source>
        <translation>%1 ist keine Lektion. %2</translation>
    </message>
    <message>
        <source>%1 gives no pair, so no lesson was opened.</source>
        <translation>%1 enthält kein Paar, daher wurde keine Lektion geöffnet.</translation>
    </message>
    <message numerus="yes">
        <source>Of %1, %n pairs are open; these lines give none:</source>
        <extracomment>%1 is the file&apos;s name; %n the number of pairs opened.</extracomment>
        <translation>
            <numerusform>Aus %1 ist %n Paar geöffnet; diese Zeilen ergeben keines:</numerusform>
            <numerusform>Aus %1 sind %n Paare geöffnet; diese Zeilen ergeben keines:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The pasted text gives %n pairs, one a line.</source>
        <translation>
            <numerusform>Der eingefügte Text ergibt %n Paar, eines je Zeile.</numerusform>
            <numerusform>Der eingefügte Text ergibt %n Paare, eines je Zeile.</numerusform>
        </translation>
    </message>
    <message>
        <source>These lines give none:</source>
        <translation>Diese Zeilen ergeben keines:</translation>
    </message>
    <message>
        <source>Paste a lesson</source>
        <translation>Lektion einfügen</translation>
    </message>
    <message>
        <source>Open as a lesson</source>
        <translation>Als Lektion öffnen</translation>
    </message>
    <message>
        <source>Save the lesson</source>
        <translation>Lektion speichern</translation>
    </message>
    <message>
        <source>The lesson could not be saved as %1: %2.</source>
        <translation>Die Lektion konnte nicht als %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>And %n more lines.</source>
        <extracomment>After the first lines that give no pair: how many more there are.</extracomment>
        <translation>
            <numerusform>Und %n weitere Zeile.</numerusform>
            <numerusform>Und %n weitere Zeilen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs that the class added to this lesson are not saved. Save the lesson before another one is opened?</source>
        <extracomment>Asked before another lesson is opened; the buttons are Save, Discard and Cancel.</extracomment>
        <translation>
            <numerusform>%n Paar, das die Klasse dieser Lektion hinzugefügt hat, ist nicht gespeichert. Die Lektion speichern, bevor eine andere geöffnet wird?</numerusform>
            <numerusform>%n Paare, die die Klasse dieser Lektion hinzugefügt hat, sind nicht gespeichert. Die Lektion speichern, bevor eine andere geöffnet wird?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LessonSettings</name>
    <message>
        <source>&quot;%1&quot; is not a mode; the modes are names, numbers, predict, do and presentation.</source>
        <extracomment>A lesson&apos;s line of modes names one that is none; keep the words of the modes as they are: a lesson file says them in English in every language.</extracomment>
        <translation>„%1“ ist kein Modus; die Modi sind names, numbers, predict, do und presentation.</translation>
    </message>
    <message>
        <source>predict and do are one at a time: name one of them.</source>
        <translation>predict und do gehen nur einzeln: Nennen Sie einen von beiden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a challenge; the challenges are crossing, first-rules-out, both-hold-apart, only-second-rules-out, touching, t, collinear-overlapping, collinear-apart and parallel-apart.</source>
        <extracomment>Keep the challenges&apos; words as they are: a lesson file says them in English.</extracomment>
        <translation>„%1“ ist keine Aufgabe; die Aufgaben sind crossing, first-rules-out, both-hold-apart, only-second-rules-out, touching, t, collinear-overlapping, collinear-apart und parallel-apart.</translation>
    </message>
    <message>
        <source>A lesson sets one challenge; this is a second.</source>
        <translation>Eine Lektion stellt eine Aufgabe; dies ist eine zweite.</translation>
    </message>
</context>
<context>
    <name>LessonWalk</name>
    <message>
        <source>%1, %2</source>
        <extracomment>The lesson&apos;s title, then a pair&apos;s place in it or its name, as &quot;The cases, 3 of 8: the T&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>MoveNarration</name>
    <message>
        <source>The explanation went back: Step%1 comes next.</source>
        <translation>Die Erklärung ging zurück: Als Nächstes kommt Schritt %1.</translation>
    </message>
</context>
<context>
    <name>NumbersWindow</name>
    <message>
        <source>Numbers of the test</source>
        <translation>Zahlen des Tests</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
</context>
<context>
    <name>PairInWords</name>
    <message>
        <source>first segment from %1 to %2; second segment from %3 to %4</source>
        <extracomment>A pair as a screen reader says it: %1 to %4 are its ends, as &quot;100, 120&quot;.</extracomment>
        <translation>erste Strecke von %1 bis %2; zweite Strecke von %3 bis %4</translation>
    </message>
</context>
<context>
    <name>PairText</name>
    <message>
        <source>a no-break space</source>
        <translation>ein geschütztes Leerzeichen</translation>
    </message>
    <message>
        <source>a figure space</source>
        <translation>ein Ziffernleerzeichen</translation>
    </message>
    <message>
        <source>a thin space</source>
        <translation>ein schmales Leerzeichen</translation>
    </message>
    <message>
        <source>a zero-width space</source>
        <translation>ein Leerzeichen ohne Breite</translation>
    </message>
    <message>
        <source>a narrow no-break space</source>
        <translation>ein schmales geschütztes Leerzeichen</translation>
    </message>
    <message>
        <source>a zero-width no-break space</source>
        <translation>ein geschütztes Leerzeichen ohne Breite</translation>
    </message>
    <message>
        <source>a minus sign, not a hyphen</source>
        <translation>ein Minuszeichen, kein Bindestrich</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number (it holds %2); a pair takes eight whole numbers, in the order x1 y1 x2 y2 x3 y3 x4 y4.</source>
        <extracomment>A paste&apos;s problem. %1 is the word as pasted, %2 a character&apos;s code, as U+00A0.</extracomment>
        <translation>„%1“ ist keine ganze Zahl (es enthält %2); ein Paar braucht acht ganze Zahlen in der Reihenfolge x1 y1 x2 y2 x3 y3 x4 y4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number (it holds %2, %3); a pair takes eight whole numbers, in the order x1 y1 x2 y2 x3 y3 x4 y4.</source>
        <extracomment>As above; %3 is the character&apos;s name, as &quot;a no-break space&quot;.</extracomment>
        <translation>„%1“ ist keine ganze Zahl (es enthält %2, %3); ein Paar braucht acht ganze Zahlen in der Reihenfolge x1 y1 x2 y2 x3 y3 x4 y4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number; a pair takes eight whole numbers, in the order x1 y1 x2 y2 x3 y3 x4 y4.</source>
        <extracomment>A paste&apos;s problem; %1 is the word as pasted.</extracomment>
        <translation>„%1“ ist keine ganze Zahl; ein Paar braucht acht ganze Zahlen in der Reihenfolge x1 y1 x2 y2 x3 y3 x4 y4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; looks like a number with a decimal comma; a pair takes eight whole numbers, in the order x1 y1 x2 y2 x3 y3 x4 y4.</source>
        <extracomment>A paste&apos;s problem; %1 is the spreadsheet&apos;s cell, as &quot;1,5&quot;.</extracomment>
        <translation>„%1“ sieht aus wie eine Zahl mit Dezimalkomma; ein Paar braucht acht ganze Zahlen in der Reihenfolge x1 y1 x2 y2 x3 y3 x4 y4.</translation>
    </message>
    <message>
        <source>%1 is %2, outside its range %3 to %4.</source>
        <extracomment>A paste&apos;s problem: %1 is a coordinate&apos;s name, as x1, %2 its number as pasted, %3 and %4 the lowest and highest its field takes.</extracomment>
        <translation>%1 ist %2, außerhalb seines Bereichs %3 bis %4.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n numbers; a pair takes eight, in the order x1 y1 x2 y2 x3 y3 x4 y4.</source>
        <extracomment>A paste&apos;s problem: how many numbers it found.</extracomment>
        <translation>
            <numerusform>%n Zahl gefunden; ein Paar braucht acht in der Reihenfolge x1 y1 x2 y2 x3 y3 x4 y4.</numerusform>
            <numerusform>%n Zahlen gefunden; ein Paar braucht acht in der Reihenfolge x1 y1 x2 y2 x3 y3 x4 y4.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Predictions</name>
    <message>
        <source>%1 and %2 have opposite signs: %3</source>
        <extracomment>Why the answer is right: %1 and %2 are cross products, as &quot;d1 = -17000&quot;; %3 says where the ends lie, as &quot;p3 and p4 lie on opposite sides of the line through p1 and p2.&quot;</extracomment>
        <translation>%1 und %2 haben verschiedene Vorzeichen: %3</translation>
    </message>
    <message>
        <source>%1 and %2 have the same sign: %3</source>
        <translation>%1 und %2 haben dasselbe Vorzeichen: %3</translation>
    </message>
    <message>
        <source>%1 and %2 include 0: %3</source>
        <translation>Unter %1 und %2 ist eine 0: %3</translation>
    </message>
    <message>
        <source>x %1 and %2 overlap</source>
        <extracomment>The rectangles&apos; x ranges, as &quot;100 to 200&quot; each, then their y ranges.</extracomment>
        <translation>x %1 und %2 überlappen sich</translation>
    </message>
    <message>
        <source>x %1 and %2 do not overlap</source>
        <translation>x %1 und %2 überlappen sich nicht</translation>
    </message>
    <message>
        <source>y %1 and %2 overlap</source>
        <translation>y %1 und %2 überlappen sich</translation>
    </message>
    <message>
        <source>y %1 and %2 do not overlap</source>
        <translation>y %1 und %2 überlappen sich nicht</translation>
    </message>
    <message>
        <source>The rectangles&apos; ranges: %1, %2.</source>
        <extracomment>Why the answer is right; %1 is what the x ranges do, as &quot;x 100 to 200 and 50 to 150 overlap&quot;, %2 what the y ranges do.</extracomment>
        <translation>Die Bereiche der Rechtecke: %1, %2.</translation>
    </message>
    <message>
        <source>Do p3 and p4 lie on different sides of the line through p1 and p2, or on it?</source>
        <extracomment>Predict&apos;s question before Step 2, in the question window, which wraps it.</extracomment>
        <translation>Liegen p3 und p4 auf verschiedenen Seiten der Geraden durch p1 und p2 oder auf ihr?</translation>
    </message>
    <message>
        <source>Do p1 and p2 lie on different sides of the line through p3 and p4, or on it?</source>
        <translation>Liegen p1 und p2 auf verschiedenen Seiten der Geraden durch p3 und p4 oder auf ihr?</translation>
    </message>
    <message>
        <source>Do the two bounding rectangles overlap?</source>
        <translation>Überlappen sich die beiden umgebenden Rechtecke?</translation>
    </message>
    <message>
        <source>Do the segments cross?</source>
        <translation>Schneiden sich die Strecken?</translation>
    </message>
    <message>
        <source>On different sides</source>
        <extracomment>Predict&apos;s answers, each on a button of the question window: about 40 characters.</extracomment>
        <translation>Auf verschiedenen Seiten</translation>
    </message>
    <message>
        <source>On the same side</source>
        <translation>Auf derselben Seite</translation>
    </message>
    <message>
        <source>On the line</source>
        <translation>Auf der Geraden</translation>
    </message>
    <message>
        <source>They overlap</source>
        <translation>Sie überlappen sich</translation>
    </message>
    <message>
        <source>They do not overlap</source>
        <translation>Sie überlappen sich nicht</translation>
    </message>
    <message>
        <source>They cross</source>
        <translation>Sie schneiden sich</translation>
    </message>
    <message>
        <source>They do not cross</source>
        <translation>Sie schneiden sich nicht</translation>
    </message>
    <message>
        <source>Both inequalities hold and the bounding rectangles overlap.</source>
        <translation>Beide Ungleichungen gelten und die umgebenden Rechtecke überlappen sich.</translation>
    </message>
    <message>
        <source>The test rules the crossing out.</source>
        <translation>Der Test schließt einen Schnitt aus.</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <extracomment>Predict&apos;s score, as &quot;3 of 4 right&quot;.</extracomment>
        <translation>%1 von %2 richtig</translation>
    </message>
    <message>
        <source>Not so: on different sides. %1</source>
        <extracomment>Predict, after a wrong answer: the right one, the two ends lie on different sides of the line; then %1, why, in the stage&apos;s numbers.</extracomment>
        <translation>Nicht richtig: Sie liegen auf verschiedenen Seiten. %1</translation>
    </message>
    <message>
        <source>Not so: on the same side. %1</source>
        <extracomment>Predict, after a wrong answer: both ends lie on the same side of the line; %1 is why.</extracomment>
        <translation>Nicht richtig: Sie liegen auf derselben Seite. %1</translation>
    </message>
    <message>
        <source>Not so: on the line. %1</source>
        <extracomment>Predict, after a wrong answer: an end lies on the line itself; %1 is why.</extracomment>
        <translation>Nicht richtig: Ein Endpunkt liegt auf der Geraden. %1</translation>
    </message>
    <message>
        <source>Not so: they overlap. %1</source>
        <extracomment>Predict, after a wrong answer: the two bounding rectangles overlap; %1 is why.</extracomment>
        <translation>Nicht richtig: Sie überlappen sich. %1</translation>
    </message>
    <message>
        <source>Not so: they do not overlap. %1</source>
        <extracomment>Predict, after a wrong answer: the two bounding rectangles do not overlap; %1 is why.</extracomment>
        <translation>Nicht richtig: Sie überlappen sich nicht. %1</translation>
    </message>
    <message>
        <source>Not so: they cross. %1</source>
        <extracomment>Predict, after a wrong answer: the segments cross; %1 is why.</extracomment>
        <translation>Nicht richtig: Sie schneiden sich. %1</translation>
    </message>
    <message>
        <source>Not so: they do not cross. %1</source>
        <extracomment>Predict, after a wrong answer: the segments do not cross; %1 is why.</extracomment>
        <translation>Nicht richtig: Sie schneiden sich nicht. %1</translation>
    </message>
</context>
<context>
    <name>PresentationWindow</name>
    <message>
        <source>Presentation view</source>
        <translation>Präsentationsansicht</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>x %1, y %2</source>
        <extracomment>A rectangle&apos;s ranges, as &quot;x 100 to 200, y 80 to 220&quot;.</extracomment>
        <translation>x %1, y %2</translation>
    </message>
    <message>
        <source>Met</source>
        <extracomment>A challenge checked, in the results: the pair met it, or did not.</extracomment>
        <translation>Erfüllt</translation>
    </message>
    <message>
        <source>Not met</source>
        <translation>Nicht erfüllt</translation>
    </message>
    <message>
        <source>First inequality</source>
        <extracomment>A part of the test the answers are counted by.</extracomment>
        <translation>Erste Ungleichung</translation>
    </message>
    <message>
        <source>Second inequality</source>
        <translation>Zweite Ungleichung</translation>
    </message>
    <message>
        <source>Rectangles</source>
        <translation>Rechtecke</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Challenges</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>this is not a results file: its first line is not the header of one.</source>
        <extracomment>A file given to vantrel --summary whose first line is not a results file&apos;s.</extracomment>
        <translation>das ist keine Ergebnisdatei: Ihre erste Zeile ist nicht deren Kopfzeile.</translation>
    </message>
    <message>
        <source>%1 fields, where a row of results has %2.</source>
        <extracomment>%1 and %2 are numbers of fields.</extracomment>
        <translation>%1 Felder, wo eine Ergebniszeile %2 hat.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a pair.</source>
        <extracomment>%1 is the pair&apos;s field as the file gives it.</extracomment>
        <translation>„%1“ ist kein Paar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a part of the test, or &quot;%2&quot; not yes or no.</source>
        <translation>„%1“ ist kein Teil des Tests, oder „%2“ ist weder yes noch no.</translation>
    </message>
    <message>
        <source>a quote here is never closed.</source>
        <translation>ein Anführungszeichen hier wird nie geschlossen.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A part of the test and its count: %1 is the part, %2 as &quot;12 of 15 right&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The answers that were wrong:</source>
        <translation>Die falschen Antworten:</translation>
    </message>
    <message>
        <source>%1: %2 Answered: %3. Right: %4.</source>
        <extracomment>An answer that was wrong, in the results window: %1 the pair, %2 the question, %3 the answer given, %4 the right one.</extracomment>
        <translation>%1: %2 Geantwortet: %3. Richtig: %4.</translation>
    </message>
    <message>
        <source>The pairs most often answered wrong:</source>
        <translation>Die am häufigsten falsch beantworteten Paare:</translation>
    </message>
    <message numerus="yes">
        <source>  %n times wrong: %1</source>
        <extracomment>A pair most often answered wrong in the summary; %1 is the pair&apos;s numbers and case.</extracomment>
        <translation>
            <numerusform>  %n-mal falsch: %1</numerusform>
            <numerusform>  %n-mal falsch: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsKeeper</name>
    <message>
        <source>Save the results</source>
        <translation>Ergebnisse speichern</translation>
    </message>
    <message>
        <source>Your name, for the teacher (you may leave it empty):</source>
        <translation>Ihr Name, für die Lehrkraft (Sie können ihn leer lassen):</translation>
    </message>
    <message>
        <source>No answers yet: predict each step (F6), do each step yourself (F7), or check a challenge (F8).</source>
        <translation>Noch keine Antworten: Sagen Sie jeden Schritt vorher (F6), führen Sie jeden Schritt selbst aus (F7) oder prüfen Sie eine Aufgabe (F8).</translation>
    </message>
    <message>
        <source>Results for a spreadsheet (*.csv)</source>
        <translation>Ergebnisse für eine Tabellenkalkulation (*.csv)</translation>
    </message>
    <message>
        <source>The results could not be saved as %1: %2.</source>
        <translation>Die Ergebnisse konnten nicht als %1 gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
</context>
<context>
    <name>SegmentCaptions</name>
    <message>
        <source>Coordinates of the first segment:</source>
        <extracomment>Beside the first segment&apos;s fields and its coordinates, 198 px wide: about 45 characters. It ends with a colon in every language: a paste passes over the text before it.</extracomment>
        <translation>Koordinaten der ersten Strecke:</translation>
    </message>
    <message>
        <source>Coordinates of the second segment:</source>
        <translation>Koordinaten der zweiten Strecke:</translation>
    </message>
</context>
<context>
    <name>SpokenWords</name>
    <message>
        <source>the cross product of %1 and %2</source>
        <extracomment>Spoken for &quot;(%1)x(%2)&quot;, the cross product of two vectors, as &quot;p3 minus p1&quot;, where it stands first, as in &quot;the cross product of ... times ...&quot;.</extracomment>
        <translation>das Kreuzprodukt von %1 und %2</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>Spoken for the &quot;-&quot; between two points, as in &quot;p3 minus p1&quot;.
----------
Spoken for the sign of a negative number, as in &quot;minus 17000&quot;.</extracomment>
        <translation>minus</translation>
    </message>
    <message>
        <source>is at most zero</source>
        <extracomment>Spoken for the &quot;&lt;=0&quot; that ends the Step1 and Step2 messages&apos; inequality, as in &quot;Checking if ... times ... is at most zero&quot;: what the message&apos;s translation keeps of its own words there (a verb, in German &quot;ist&quot;) stays.</extracomment>
        <translation>höchstens null</translation>
    </message>
    <message>
        <source>&lt;=0 is true</source>
        <extracomment>How the Step1 and Step2 messages write their inequality&apos;s end, exactly as in their translations: it is spoken as &quot;is at most zero&quot; in the words above.</extracomment>
        <translation>&lt;=0</translation>
    </message>
    <message>
        <source>is greater than zero</source>
        <translation>größer als null</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>Spoken for the &quot;*&quot; of a product.</extracomment>
        <translation>mal</translation>
    </message>
    <message>
        <source>equals</source>
        <extracomment>Spoken for the &quot;=&quot; of the numbers window&apos;s lines.</extracomment>
        <translation>gleich</translation>
    </message>
    <message>
        <source>equals the cross product of %1 and %2</source>
        <extracomment>Spoken for &quot; = (%1)x(%2)&quot; of the numbers window, as in &quot;d1 equals the cross product of p3 minus p1 and p2 minus p1&quot;: the cross product as what d1 equals.</extracomment>
        <translation>gleich dem Kreuzprodukt von %1 und %2</translation>
    </message>
    <message>
        <source>, which is at most zero</source>
        <extracomment>Spoken for &quot;&lt;= 0&quot; after a value in the numbers window&apos;s lines, a clause of its own with its verb, as in &quot;d1 times d2 equals minus 119000000, which is at most zero: holds&quot;.</extracomment>
        <translation>, das ist höchstens null</translation>
    </message>
</context>
<context>
    <name>StageDoer</name>
    <message>
        <source>Doing each step yourself: Step asks you to do the stage first; Step again, or Show me, performs it.</source>
        <translation>Jeden Schritt selbst ausführen: Schritt lässt Sie zuerst die Stufe ausführen; Schritt noch einmal oder Zeig es mir führt sie aus.</translation>
    </message>
    <message>
        <source>Doing each step off.</source>
        <translation>Selbst ausführen aus.</translation>
    </message>
    <message>
        <source>Corner %1 at x %2, y %3.</source>
        <extracomment>A corner of the rectangle the learner draws, 1 or 2, and where it is now.</extracomment>
        <translation>Ecke %1 bei x %2, y %3.</translation>
    </message>
</context>
<context>
    <name>StageFigures</name>
    <message>
        <source>Save all stages</source>
        <translation>Alle Stufen speichern</translation>
    </message>
    <message>
        <source>SVG drawings, sharp at any size (*.svg)</source>
        <translation>SVG-Zeichnungen, scharf in jeder Größe (*.svg)</translation>
    </message>
    <message>
        <source>The stages could not be saved as %1: %2.</source>
        <translation>Die Stufen konnten nicht als %1 gespeichert werden: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more files</source>
        <extracomment>Said as &quot;Saved to %1 and %n more files&quot;: %1 is the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>%1 und %n weitere Datei</numerusform>
            <numerusform>%1 und %n weitere Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>These files exist already: %1. Replace them?</source>
        <translation>Diese Dateien gibt es schon: %1. Ersetzen?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>The stages were saved, but %1, of another pair, could not be removed: %2.</source>
        <extracomment>%1 is a file&apos;s place, %2 why it could not be removed.</extracomment>
        <translation>Die Stufen wurden gespeichert, aber %1, von einem anderen Paar, konnte nicht entfernt werden: %2.</translation>
    </message>
    <message>
        <source>Remove the files of another pair&apos;s later stages, which this pair&apos;s explanation does not reach: %1?</source>
        <extracomment>%1 names the files, a comma between two.</extracomment>
        <translation>Die Dateien späterer Stufen eines anderen Paares entfernen, die die Erklärung dieses Paares nicht erreicht: %1?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>These files exist already: %1. Replace them, and remove the files of another pair&apos;s later stages: %2?</source>
        <extracomment>%1 names the files replaced, %2 those removed, a comma between two.</extracomment>
        <translation>Diese Dateien gibt es schon: %1. Ersetzen und die Dateien späterer Stufen eines anderen Paares entfernen: %2?</translation>
    </message>
</context>
<context>
    <name>StageTasks</name>
    <message>
        <source>Not so: %1. Try again.</source>
        <extracomment>A task done wrong; %1 is how to find the right answer, in the stage&apos;s numbers, as &quot;d1 * d2 = -119000000&quot;. The learner answers again.</extracomment>
        <translation>Nicht richtig: %1. Versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Not so. Work it out: %1. Try again.</source>
        <extracomment>A wrong sign of a cross product; %1 is its working, as &quot;d1 = (p3-p1)x(p2-p1) = (-50, 120)x(100, 100)&quot;. Keep the formula as it is.</extracomment>
        <translation>Nicht richtig. Rechnen Sie nach: %1. Versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Right: %1 is positive.</source>
        <extracomment>%1 is a cross product with its value, as &quot;d1 = 7000&quot;.</extracomment>
        <translation>Richtig: %1 ist positiv.</translation>
    </message>
    <message>
        <source>Right: %1 is negative.</source>
        <translation>Richtig: %1 ist negativ.</translation>
    </message>
    <message>
        <source>Right: %1 is zero.</source>
        <translation>Richtig: %1 ist null.</translation>
    </message>
    <message>
        <source>Right. %1</source>
        <extracomment>%1 is why, as &quot;d1 = -17000 and d2 = 7000 have opposite signs: p3 and p4 lie on opposite sides of the line through p1 and p2.&quot;</extracomment>
        <translation>Richtig. %1</translation>
    </message>
    <message>
        <source>Not so: the x ranges are %1 and %2. Try again.</source>
        <extracomment>%1 and %2 are the two rectangles&apos; x ranges, as &quot;100 to 200&quot;.</extracomment>
        <translation>Nicht richtig: Die x-Bereiche sind %1 und %2. Versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Not so: the y ranges are %1 and %2. Try again.</source>
        <translation>Nicht richtig: Die y-Bereiche sind %1 und %2. Versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Right: %1.</source>
        <extracomment>%1 is what the ranges do, as &quot;x 100 to 200 and 50 to 150 overlap&quot;.</extracomment>
        <translation>Richtig: %1.</translation>
    </message>
    <message numerus="yes">
        <source>the left side %n pixels too far left</source>
        <translation>
            <numerusform>die linke Seite %n Pixel zu weit links</numerusform>
            <numerusform>die linke Seite %n Pixel zu weit links</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the left side %n pixels too far right</source>
        <translation>
            <numerusform>die linke Seite %n Pixel zu weit rechts</numerusform>
            <numerusform>die linke Seite %n Pixel zu weit rechts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the right side %n pixels too far left</source>
        <translation>
            <numerusform>die rechte Seite %n Pixel zu weit links</numerusform>
            <numerusform>die rechte Seite %n Pixel zu weit links</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the right side %n pixels too far right</source>
        <translation>
            <numerusform>die rechte Seite %n Pixel zu weit rechts</numerusform>
            <numerusform>die rechte Seite %n Pixel zu weit rechts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the top side %n pixels too high</source>
        <translation>
            <numerusform>die obere Seite %n Pixel zu hoch</numerusform>
            <numerusform>die obere Seite %n Pixel zu hoch</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the top side %n pixels too low</source>
        <translation>
            <numerusform>die obere Seite %n Pixel zu tief</numerusform>
            <numerusform>die obere Seite %n Pixel zu tief</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the bottom side %n pixels too high</source>
        <translation>
            <numerusform>die untere Seite %n Pixel zu hoch</numerusform>
            <numerusform>die untere Seite %n Pixel zu hoch</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the bottom side %n pixels too low</source>
        <translation>
            <numerusform>die untere Seite %n Pixel zu tief</numerusform>
            <numerusform>die untere Seite %n Pixel zu tief</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: is it positive, negative or zero?</source>
        <extracomment>A task in the window where the learner does each step; %1 is a cross product, as &quot;d1 = (p3-p1)x(p2-p1)&quot;. Keep the formula as it is.</extracomment>
        <translation>%1: Ist es positiv, negativ oder null?</translation>
    </message>
    <message>
        <source>Does the first inequality, d1 * d2 &lt;= 0, hold?</source>
        <extracomment>Keep the formula as it is.</extracomment>
        <translation>Gilt die erste Ungleichung, d1 * d2 &lt;= 0?</translation>
    </message>
    <message>
        <source>Does the second inequality, d3 * d4 &lt;= 0, hold?</source>
        <translation>Gilt die zweite Ungleichung, d3 * d4 &lt;= 0?</translation>
    </message>
    <message>
        <source>Draw the red bounding rectangle of p1p2 on the board: drag from one corner to the other, or choose a corner with 1 or 2 and move it with the arrow keys, with Shift by ten. Then check it.</source>
        <extracomment>The learner draws a segment&apos;s bounding rectangle on the board; the window wraps it.</extracomment>
        <translation>Zeichnen Sie das rote umgebende Rechteck von p1p2 auf die Zeichenfläche: Ziehen Sie von einer Ecke zur anderen, oder wählen Sie eine Ecke mit 1 oder 2 und verschieben Sie sie mit den Pfeiltasten, mit Umschalt um zehn. Prüfen Sie es dann.</translation>
    </message>
    <message>
        <source>Draw the blue bounding rectangle of p3p4 on the board: drag from one corner to the other, or choose a corner with 1 or 2 and move it with the arrow keys, with Shift by ten. Then check it.</source>
        <translation>Zeichnen Sie das blaue umgebende Rechteck von p3p4 auf die Zeichenfläche: Ziehen Sie von einer Ecke zur anderen, oder wählen Sie eine Ecke mit 1 oder 2 und verschieben Sie sie mit den Pfeiltasten, mit Umschalt um zehn. Prüfen Sie es dann.</translation>
    </message>
    <message>
        <source>Do the rectangles&apos; x ranges overlap?</source>
        <translation>Überlappen sich die x-Bereiche der Rechtecke?</translation>
    </message>
    <message>
        <source>Do the rectangles&apos; y ranges overlap?</source>
        <translation>Überlappen sich die y-Bereiche der Rechtecke?</translation>
    </message>
    <message>
        <source>Positive</source>
        <extracomment>A cross product&apos;s sign, on a button of the window where the learner does each step.</extracomment>
        <translation>Positiv</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>It holds</source>
        <extracomment>Whether an inequality holds, on a button.</extracomment>
        <translation>Sie gilt</translation>
    </message>
    <message>
        <source>It does not hold</source>
        <translation>Sie gilt nicht</translation>
    </message>
    <message>
        <source>Not so. %1 Try again.</source>
        <extracomment>The verdict answered wrong; %1 is why it is otherwise. The learner answers again.</extracomment>
        <translation>Nicht richtig. %1 Versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number: type digits, after a minus sign for a negative value.</source>
        <extracomment>A typed value refused; %1 is what was typed.</extracomment>
        <translation>„%1“ ist keine ganze Zahl: Geben Sie Ziffern ein, bei einem negativen Wert nach einem Minuszeichen.</translation>
    </message>
    <message>
        <source>%1 lies beyond the 64-bit range, %2 to %3.</source>
        <extracomment>A typed value refused; %1 is what was typed, %2 and %3 the lowest and the highest 64-bit whole numbers.</extracomment>
        <translation>%1 liegt außerhalb des 64-Bit-Bereichs von %2 bis %3.</translation>
    </message>
    <message>
        <source>%1 is not the value of %2. Try again, or choose its sign.</source>
        <extracomment>%1 is the value typed, %2 the cross product&apos;s name, as &quot;d1&quot;.</extracomment>
        <translation>%1 ist nicht der Wert von %2. Versuchen Sie es noch einmal oder wählen Sie sein Vorzeichen.</translation>
    </message>
    <message>
        <source>Right: %1. Now choose its sign.</source>
        <extracomment>%1 is the cross product with its value, as &quot;d1 = -17000&quot;.</extracomment>
        <translation>Richtig: %1. Wählen Sie nun sein Vorzeichen.</translation>
    </message>
    <message>
        <source>Right: exact, x %1 and y %2.</source>
        <extracomment>The rectangle drawn is the bounding rectangle; %1 and %2 are its ranges, as &quot;100 to 200&quot;.</extracomment>
        <translation>Richtig: genau, x %1 und y %2.</translation>
    </message>
</context>
<context>
    <name>StepExplanation</name>
    <message>
        <source>Step1: Checking if (p3-p1)x(p2-p1)*(p4-p1)x(p2-p1)&lt;=0 is true.</source>
        <extracomment>p1 to p4 are the segments&apos; ends, x the cross product, * times; keep the formula as it is. It fits the status line, 464 px wide: about 100 characters.</extracomment>
        <translation>Schritt 1: Prüfe, ob (p3-p1)x(p2-p1)*(p4-p1)x(p2-p1)&lt;=0 ist.</translation>
    </message>
    <message>
        <source>Step2: The first inequality is true. Checking if (p1-p3)x(p4-p3)*(p2-p3)x(p4-p3)&lt;=0 is true.</source>
        <extracomment>Keep the formula as it is. It fits the status line, 464 px wide: about 100 characters.</extracomment>
        <translation>Schritt 2: Die erste Ungleichung gilt. Prüfe, ob (p1-p3)x(p4-p3)*(p2-p3)x(p4-p3)&lt;=0 ist.</translation>
    </message>
    <message>
        <source>Step2: The first inequality is not true. Segments are not crossing.</source>
        <extracomment>The status line is 464 px wide: about 100 characters.</extracomment>
        <translation>Schritt 2: Die erste Ungleichung gilt nicht. Die Strecken schneiden sich nicht.</translation>
    </message>
    <message>
        <source>Step3: Both of inequalities are true. Checking if rectangles are crossing.</source>
        <extracomment>The rectangles are the segments&apos; bounding rectangles. The status line is 464 px wide: about 100 characters.</extracomment>
        <translation>Schritt 3: Beide Ungleichungen gelten. Prüfe, ob sich die Rechtecke überlappen.</translation>
    </message>
    <message>
        <source>Step3: The second inequality is not true. Segments are not crossing.</source>
        <extracomment>The status line is 464 px wide: about 100 characters.</extracomment>
        <translation>Schritt 3: Die zweite Ungleichung gilt nicht. Die Strecken schneiden sich nicht.</translation>
    </message>
    <message>
        <source>Step4: Rectangles are crossing.</source>
        <extracomment>The segments&apos; bounding rectangles overlap. The status line: about 100 characters.</extracomment>
        <translation>Schritt 4: Die Rechtecke überlappen sich.</translation>
    </message>
    <message>
        <source>Step4: Rectangles are not crossing. Segments are not crossing.</source>
        <extracomment>The status line is 464 px wide: about 100 characters.</extracomment>
        <translation>Schritt 4: Die Rechtecke überlappen sich nicht. Die Strecken schneiden sich nicht.</translation>
    </message>
    <message>
        <source>Step5: Rectangles are crossing, the first and second inequalities are true. Segments are crossing.</source>
        <extracomment>The status line is 464 px wide: about 100 characters.</extracomment>
        <translation>Schritt 5: Rechtecke überlappen, beide Ungleichungen gelten. Die Strecken schneiden sich.</translation>
    </message>
    <message>
        <source>Step waits at Step%1, which this pair does not reach: it fails the first inequality (d1 * d2 &gt; 0). Restart the explanation, or Clear, begins again at Step1.</source>
        <extracomment>The pair was replaced in the middle of an explanation by one that stops before that stage. %1 is the stage&apos;s number; keep the formula as it is.</extracomment>
        <translation>Schritt wartet bei Schritt %1, den dieses Paar nicht erreicht: Es verletzt die erste Ungleichung (d1 * d2 &gt; 0). Die Erklärung neu beginnen oder Leeren fängt wieder bei Schritt 1 an.</translation>
    </message>
    <message>
        <source>Step waits at Step%1, which this pair does not reach: it fails the second inequality (d3 * d4 &gt; 0). Restart the explanation, or Clear, begins again at Step1.</source>
        <extracomment>As above, for the second inequality.</extracomment>
        <translation>Schritt wartet bei Schritt %1, den dieses Paar nicht erreicht: Es verletzt die zweite Ungleichung (d3 * d4 &gt; 0). Die Erklärung neu beginnen oder Leeren fängt wieder bei Schritt 1 an.</translation>
    </message>
    <message>
        <source>Step waits at Step%1, which this pair does not reach: it has rectangles that do not cross. Restart the explanation, or Clear, begins again at Step1.</source>
        <extracomment>As above, for a pair whose bounding rectangles do not overlap.</extracomment>
        <translation>Schritt wartet bei Schritt %1, den dieses Paar nicht erreicht: Seine Rechtecke überlappen sich nicht. Die Erklärung neu beginnen oder Leeren fängt wieder bei Schritt 1 an.</translation>
    </message>
</context>
<context>
    <name>StepNumbers</name>
    <message>
        <source>%1 &lt;= 0: holds</source>
        <extracomment>%1 is &quot;d1 * d2 = -119000000&quot;, a product of two cross products; keep &quot;&lt;= 0&quot;.</extracomment>
        <translation>%1 &lt;= 0: gilt</translation>
    </message>
    <message>
        <source>%1 &lt;= 0: does not hold</source>
        <translation>%1 &lt;= 0: gilt nicht</translation>
    </message>
    <message>
        <source>first: x %1, y %2</source>
        <extracomment>The first segment&apos;s bounding rectangle: %1 its x range, %2 its y range, as &quot;100..200&quot;.</extracomment>
        <translation>erstes: x %1, y %2</translation>
    </message>
    <message>
        <source>second: x %1, y %2</source>
        <extracomment>As above, for the second segment&apos;s rectangle.</extracomment>
        <translation>zweites: x %1, y %2</translation>
    </message>
    <message>
        <source>x ranges overlap, y ranges overlap</source>
        <extracomment>The two bounding rectangles&apos; x ranges and their y ranges.</extracomment>
        <translation>x-Bereiche überlappen, y-Bereiche überlappen</translation>
    </message>
    <message>
        <source>x ranges overlap, y ranges do not overlap</source>
        <translation>x-Bereiche überlappen, y-Bereiche überlappen nicht</translation>
    </message>
    <message>
        <source>x ranges do not overlap, y ranges overlap</source>
        <translation>x-Bereiche überlappen nicht, y-Bereiche überlappen</translation>
    </message>
    <message>
        <source>x ranges do not overlap, y ranges do not overlap</source>
        <translation>x-Bereiche überlappen nicht, y-Bereiche überlappen nicht</translation>
    </message>
    <message>
        <source>Decided by d1 * d2 &gt; 0: the segments do not cross.</source>
        <translation>Entschieden durch d1 * d2 &gt; 0: Die Strecken schneiden sich nicht.</translation>
    </message>
    <message>
        <source>Decided by d3 * d4 &gt; 0: the segments do not cross.</source>
        <translation>Entschieden durch d3 * d4 &gt; 0: Die Strecken schneiden sich nicht.</translation>
    </message>
    <message>
        <source>Decided by the rectangles, which do not cross: the segments do not cross.</source>
        <translation>Entschieden durch die Rechtecke, die sich nicht überlappen: Die Strecken schneiden sich nicht.</translation>
    </message>
    <message>
        <source>Decided by both inequalities and the rectangles: the segments cross.</source>
        <translation>Entschieden durch beide Ungleichungen und die Rechtecke: Die Strecken schneiden sich.</translation>
    </message>
    <message>
        <source>Press Step to see the numbers of the test.</source>
        <translation>Drücken Sie Schritt, um die Zahlen des Tests zu sehen.</translation>
    </message>
    <message>
        <source>Press Step and answer its question to see the numbers of the test.</source>
        <translation>Drücken Sie Schritt und beantworten Sie seine Frage, um die Zahlen des Tests zu sehen.</translation>
    </message>
    <message>
        <source>Click the ends still to place on the board: p2, then p3 and p4.</source>
        <extracomment>Point entry: p1 to p4 are the ends the board&apos;s clicks place.</extracomment>
        <translation>Klicken Sie die noch fehlenden Endpunkte auf die Zeichenfläche: p2, dann p3 und p4.</translation>
    </message>
    <message>
        <source>Click the ends still to place on the board: p3, then p4.</source>
        <translation>Klicken Sie die noch fehlenden Endpunkte auf die Zeichenfläche: p3, dann p4.</translation>
    </message>
    <message>
        <source>Click the end still to place on the board: p4.</source>
        <translation>Klicken Sie den noch fehlenden Endpunkt auf die Zeichenfläche: p4.</translation>
    </message>
    <message>
        <source>Define a pair first: type its ends and press Construct, press Random, or click four points on the board.</source>
        <translation>Legen Sie zuerst ein Paar fest: Geben Sie seine Endpunkte ein und drücken Sie Konstruieren, drücken Sie Zufall oder klicken Sie vier Punkte auf die Zeichenfläche.</translation>
    </message>
</context>
<context>
    <name>StepPredictor</name>
    <message>
        <source>Right. %1</source>
        <translation>Richtig. %1</translation>
    </message>
    <message>
        <source>Predict the step</source>
        <translation>Den Schritt vorhersagen</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Vantrel (by the Vantrel authors)</source>
        <extracomment>The main window&apos;s title: about 120 characters.</extracomment>
        <translation>Vantrel (von den Vantrel-Autoren)</translation>
    </message>
    <message>
        <source>Drawing board</source>
        <translation>Zeichenfläche</translation>
    </message>
    <message>
        <source>Random</source>
        <extracomment>A button 105 px wide: about 20 characters.</extracomment>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>A button 105 px wide: about 20 characters.</extracomment>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>A button 105 px wide: about 20 characters.</extracomment>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>A button 105 px wide: about 20 characters.</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button 105 px wide: about 20 characters.</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Construct</source>
        <extracomment>A button 105 px wide: about 20 characters.</extracomment>
        <translation>Konstruieren</translation>
    </message>
    <message>
        <source>x1, first segment</source>
        <translation>x1, erste Strecke</translation>
    </message>
    <message>
        <source>x2, first segment</source>
        <translation>x2, erste Strecke</translation>
    </message>
    <message>
        <source>y1, first segment</source>
        <translation>y1, erste Strecke</translation>
    </message>
    <message>
        <source>y2, first segment</source>
        <translation>y2, erste Strecke</translation>
    </message>
    <message>
        <source>x3, second segment</source>
        <translation>x3, zweite Strecke</translation>
    </message>
    <message>
        <source>x4, second segment</source>
        <translation>x4, zweite Strecke</translation>
    </message>
    <message>
        <source>y3, second segment</source>
        <translation>y3, zweite Strecke</translation>
    </message>
    <message>
        <source>y4, second segment</source>
        <translation>y4, zweite Strecke</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>here.</source>
        <extracomment>The link to the page on the algorithm, where the first line&apos;s sentence puts it: about 6 characters.</extracomment>
        <translation>hier</translation>
    </message>
    <message>
        <source>You can use one of three methods to define coordinates of segments:</source>
        <extracomment>A line 402 px wide: about 90 characters.</extracomment>
        <translation>Ein Paar lässt sich auf drei Arten festlegen:</translation>
    </message>
    <message>
        <source>1. Press &quot;random&quot; to choose random coordinates; </source>
        <extracomment>A line 288 px wide: about 62 characters.</extracomment>
        <translation>1. Drücken Sie „Zufall“ für zufällige Koordinaten;</translation>
    </message>
    <message>
        <source>2. Set up coordinates of segments and press &quot;Construct&quot;;</source>
        <extracomment>A line 336 px wide: about 75 characters.</extracomment>
        <translation>2. Geben Sie Koordinaten ein und drücken Sie „Konstruieren“;</translation>
    </message>
    <message>
        <source>3. Set up four points by the way of pressing on special part of program`s window.</source>
        <extracomment>A line that ends at the window&apos;s edge: 425 px, about 95 characters.</extracomment>
        <translation>3. Klicken Sie vier Punkte auf die Zeichenfläche des Fensters.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A button 97 px wide: about 18 characters.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Vantrel %1, by the Vantrel authors</source>
        <extracomment>%1 is the program&apos;s version, as 1.1. A line 186 px wide: about 40 characters.</extracomment>
        <translation>Vantrel %1, von den Vantrel-Autoren</translation>
    </message>
    <message>
        <source>This viewer shows if segments are crossing or not. Description of the algorithm is %1</source>
        <extracomment>The first line of the help window; %1 is the link to the page on the algorithm, &quot;here.&quot;, placed where the language puts it. Up to the link 390 px, about 85 characters.</extracomment>
        <translation>Vantrel zeigt, ob sich Strecken schneiden. Der Algorithmus wird %1 erklärt.</translation>
    </message>
</context>
<context>
    <name>TactileFigure</name>
    <message>
        <source>Vantrel figure for tactile printing</source>
        <translation>Vantrel-Abbildung für den taktilen Druck</translation>
    </message>
    <message>
        <source>An empty board.</source>
        <translation>Eine leere Zeichenfläche.</translation>
    </message>
</context>
<context>
    <name>TaskWindow</name>
    <message>
        <source>Do the step</source>
        <translation>Den Schritt selbst ausführen</translation>
    </message>
    <message>
        <source>Its value, if you have worked it out (Enter checks it):</source>
        <translation>Sein Wert, falls Sie ihn ausgerechnet haben (Eingabe prüft ihn):</translation>
    </message>
    <message>
        <source>Check the rectangle</source>
        <translation>Rechteck prüfen</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Zeig es mir</translation>
    </message>
    <message>
        <source>Step performs the stage too</source>
        <translation>Auch Schritt führt die Stufe aus</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>Segments are crossing</source>
        <extracomment>The verdict, which a screen reader reads, in a label 200 px wide: about 45 characters.</extracomment>
        <translation>Die Strecken schneiden sich</translation>
    </message>
    <message>
        <source>Segments are not crossing</source>
        <translation>Die Strecken schneiden sich nicht</translation>
    </message>
</context>
<context>
    <name>WindowCommands</name>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Schritt zurück</translation>
    </message>
    <message>
        <source>Restart the explanation</source>
        <translation>Erklärung neu beginnen</translation>
    </message>
    <message>
        <source>Open a lesson...</source>
        <translation>Lektion öffnen...</translation>
    </message>
    <message>
        <source>Next pair</source>
        <translation>Nächstes Paar</translation>
    </message>
    <message>
        <source>Previous pair</source>
        <translation>Voriges Paar</translation>
    </message>
    <message>
        <source>Names and vectors</source>
        <translation>Namen und Vektoren</translation>
    </message>
    <message>
        <source>Numbers of the test</source>
        <translation>Zahlen des Tests</translation>
    </message>
    <message>
        <source>Move the ends</source>
        <translation>Endpunkte verschieben</translation>
    </message>
    <message>
        <source>Predict each step</source>
        <translation>Jeden Schritt vorhersagen</translation>
    </message>
    <message>
        <source>Presentation view</source>
        <translation>Präsentationsansicht</translation>
    </message>
    <message>
        <source>Paste a pair</source>
        <translation>Paar einfügen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Save the figure...</source>
        <translation>Abbildung speichern...</translation>
    </message>
    <message>
        <source>Save for tactile printing...</source>
        <translation>Für taktilen Druck speichern...</translation>
    </message>
    <message>
        <source>Save all stages...</source>
        <translation>Alle Stufen speichern...</translation>
    </message>
    <message>
        <source>Save the lesson...</source>
        <translation>Lektion speichern...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>The next stage of the test; %1 steps back</source>
        <translation>Die nächste Stufe des Tests; %1 geht zurück</translation>
    </message>
    <message>
        <source>Draw the typed pair; %1 pastes a pair</source>
        <translation>Das eingegebene Paar zeichnen; %1 fügt ein Paar ein</translation>
    </message>
    <message>
        <source>Open the help window (%1)</source>
        <translation>Das Hilfefenster öffnen (%1)</translation>
    </message>
    <message>
        <source>End the program (%1)</source>
        <translation>Das Programm beenden (%1)</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Beispiele</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Do each step yourself</source>
        <translation>Jeden Schritt selbst ausführen</translation>
    </message>
    <message>
        <source>Check the challenge</source>
        <translation>Aufgabe prüfen</translation>
    </message>
    <message>
        <source>Challenges</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Undo the pair</source>
        <translation>Paar rückgängig machen</translation>
    </message>
    <message>
        <source>Redo the pair</source>
        <translation>Paar wiederherstellen</translation>
    </message>
    <message>
        <source>Results...</source>
        <translation>Ergebnisse...</translation>
    </message>
    <message>
        <source>Save the results...</source>
        <translation>Ergebnisse speichern...</translation>
    </message>
    <message>
        <source>Introduction to the test</source>
        <translation>Einführung in den Test</translation>
    </message>
</context>
</TS>
