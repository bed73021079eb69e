<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AccessibleMenu</name>
    <message>
        <source>not checked</source>
        <translation>non coché</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>Board cleared. Type a pair into the fields and press Construct, or press Random, or click four points on the board.</source>
        <translation>Planche effacée. Saisissez un couple dans les champs et appuyez sur Construire, appuyez sur Aléatoire ou cliquez sur quatre points sur la planche.</translation>
    </message>
    <message>
        <source>Stepped back: Step%1 comes next.</source>
        <translation>Retour en arrière&#xa0;: l’étape %1 vient ensuite.</translation>
    </message>
    <message>
        <source>Stepped back to Step %1. %2</source>
        <translation>Retour à l’étape %1. %2</translation>
    </message>
    <message>
        <source>Explanation restarted: Step1 comes next.</source>
        <translation>Explication recommencée&#xa0;: l’étape 1 vient ensuite.</translation>
    </message>
    <message>
        <source>Names and vectors shown.</source>
        <translation>Noms et vecteurs affichés.</translation>
    </message>
    <message>
        <source>Names and vectors hidden.</source>
        <translation>Noms et vecteurs masqués.</translation>
    </message>
    <message>
        <source>Moving the ends: drag an end on the board, or on the board choose one with 1 to 4 and move it with the arrow keys, with Shift by ten.</source>
        <translation>Déplacement des extrémités&#xa0;: faites glisser une extrémité sur la planche, ou choisissez-en une avec 1 à 4 et déplacez-la avec les flèches, avec Maj de dix.</translation>
    </message>
    <message>
        <source>Moving the ends off.</source>
        <translation>Déplacement des extrémités désactivé.</translation>
    </message>
    <message>
        <source>p%1 chosen, at x %2, y %3.</source>
        <translation>p%1 choisi, en x %2, y %3.</translation>
    </message>
    <message>
        <source>Predicting each step: Step asks first what the stage will tell.</source>
        <translation>Prédiction de chaque étape&#xa0;: Étape demande d’abord ce que l’étape montrera.</translation>
    </message>
    <message>
        <source>Predicting off.</source>
        <translation>Prédiction désactivée.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>An answer after its question, said with its key: %1 the key, %2 the answer.</extracomment>
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Saved to %1.</source>
        <translation>Enregistré sous %1.</translation>
    </message>
    <message>
        <source>the board cleared for four clicks</source>
        <extracomment>What undo or redo shows again: a pair, as &quot;first segment from 100, 100 to 200, 200; second segment from ...&quot;, or the board cleared.</extracomment>
        <translation>la planche effacée pour quatre clics</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <translation>Annulé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Redone: %1.</source>
        <translation>Rétabli&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Lesson: %1. %2</source>
        <extracomment>A lesson opened: %1 is its title, %2 its first pair with its place.</extracomment>
        <translation>Leçon&#xa0;: %1. %2</translation>
    </message>
    <message>
        <source>The explanation is complete: %1 restarts it.</source>
        <extracomment>Step pressed at a conclusion: %1 is the key of Restart the explanation, as &quot;Home&quot;.</extracomment>
        <translation>L’explication est terminée&#xa0;: %1 la recommence.</translation>
    </message>
    <message>
        <source>This is the last pair of the lesson.</source>
        <translation>C’est le dernier couple de la leçon.</translation>
    </message>
    <message>
        <source>This is the first pair of the lesson.</source>
        <translation>C’est le premier couple de la leçon.</translation>
    </message>
    <message>
        <source>The fields do not show the pair on the board: Construct would draw theirs instead.</source>
        <translation>Les champs ne montrent pas le couple de la planche&#xa0;: Construire dessinerait le leur à la place.</translation>
    </message>
    <message>
        <source>Vantrel shows whether two segments cross and explains the test step by step. Press Random, or type a pair and press Construct, then press Step. Shift+F10 opens the menu with every command and its key; Shift+F1 opens an introduction to the test.</source>
        <translation>Vantrel montre si deux segments se coupent et explique le test étape par étape. Appuyez sur Aléatoire, ou saisissez un couple et appuyez sur Construire, puis appuyez sur Étape. Maj+F10 ouvre le menu avec chaque commande et sa touche&#x202f;; Maj+F1 ouvre une introduction au test.</translation>
    </message>
</context>
<context>
    <name>BoardExchange</name>
    <message>
        <source>Paste a pair</source>
        <translation>Coller un couple</translation>
    </message>
    <message>
        <source>Nothing was pasted. %1</source>
        <extracomment>%1 says why, as &quot;Found 3 numbers; a pair takes eight, ...&quot;.</extracomment>
        <translation>Rien n’a été collé. %1</translation>
    </message>
    <message>
        <source>Save the figure</source>
        <translation>Enregistrer la figure</translation>
    </message>
</context>
<context>
    <name>ChallengeChecker</name>
    <message>
        <source>Check the pair</source>
        <extracomment>The one answer of the challenge window, on its button.</extracomment>
        <translation>Vérifier le couple</translation>
    </message>
    <message>
        <source>No pair is shown yet: define one, then check it.</source>
        <translation>Aucun couple n’est encore affiché&#xa0;: définissez-en un, puis vérifiez-le.</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>Défi</translation>
    </message>
</context>
<context>
    <name>Challenges</name>
    <message>
        <source>The first inequality rules the crossing out: %1</source>
        <extracomment>%1 is the first inequality&apos;s reason, as &quot;d1 = 5 and d2 = 7 have the same sign: p3 and p4 lie on the same side of the line through p1 and p2.&quot;</extracomment>
        <translation>La première inégalité exclut l’intersection&#xa0;: %1</translation>
    </message>
    <message>
        <source>The second inequality rules the crossing out: %1</source>
        <translation>La seconde inégalité exclut l’intersection&#xa0;: %1</translation>
    </message>
    <message>
        <source>The segments meet. %1</source>
        <extracomment>%1 is &quot;Both inequalities hold and the bounding rectangles overlap.&quot;</extracomment>
        <translation>Les segments se rencontrent. %1</translation>
    </message>
    <message>
        <source>The segments do not lie on one line: %1 is not 0.</source>
        <extracomment>%1 is a cross product that is not 0, as &quot;d1 = -17000&quot;.</extracomment>
        <translation>Les segments ne sont pas alignés&#xa0;: %1 n’est pas nul.</translation>
    </message>
    <message>
        <source>The segments lie on one line: d1 to d4 are all 0.</source>
        <translation>Les segments sont alignés&#xa0;: d1 à d4 sont tous nuls.</translation>
    </message>
    <message>
        <source>The first inequality holds: %1</source>
        <extracomment>%1 is why, as &quot;d1 = -17000 and d2 = 7000 have opposite signs: ...&quot;</extracomment>
        <translation>La première inégalité est vraie&#xa0;: %1</translation>
    </message>
    <message>
        <source>The second inequality holds: %1</source>
        <translation>La seconde inégalité est vraie&#xa0;: %1</translation>
    </message>
    <message>
        <source>The segments meet, but not at an end of both.</source>
        <translation>Les segments se rencontrent, mais pas en une extrémité commune.</translation>
    </message>
    <message>
        <source>The segments lie on one line and share more than an end.</source>
        <translation>Les segments sont alignés et partagent plus qu’une extrémité.</translation>
    </message>
    <message>
        <source>The segments meet at an end of both: they touch, they make no T.</source>
        <translation>Les segments se rencontrent en une extrémité commune&#xa0;: ils se touchent, ils ne forment pas de T.</translation>
    </message>
    <message>
        <source>None of d1 to d4 is 0: no end lies on the other segment, the segments cross inside both.</source>
        <translation>Aucun de d1 à d4 n’est nul&#xa0;: aucune extrémité n’est sur l’autre segment, les segments se coupent à l’intérieur de l’un et de l’autre.</translation>
    </message>
    <message>
        <source>The segments lie on one line but share only a point.</source>
        <translation>Les segments sont alignés mais n’ont qu’un point commun.</translation>
    </message>
    <message>
        <source>(p2-p1)x(p4-p3) = %1 is not 0: the segments are not parallel.</source>
        <extracomment>%1 is the cross product of the two segments&apos; directions; keep the formula.</extracomment>
        <translation>(p2-p1)x(p4-p3) = %1 n’est pas nul&#xa0;: les segments ne sont pas parallèles.</translation>
    </message>
    <message>
        <source>A pair whose segments cross</source>
        <extracomment>A challenge, in the Challenges menu: the learner builds such a pair.</extracomment>
        <translation>Un couple dont les segments se coupent</translation>
    </message>
    <message>
        <source>A pair that the first inequality rules out</source>
        <translation>Un couple que la première inégalité exclut</translation>
    </message>
    <message>
        <source>Both inequalities hold but the segments do not cross</source>
        <translation>Les deux inégalités sont vraies mais les segments ne se coupent pas</translation>
    </message>
    <message>
        <source>Only the second inequality rules the crossing out</source>
        <translation>Seule la seconde inégalité exclut l’intersection</translation>
    </message>
    <message>
        <source>Touching at an end</source>
        <translation>Se touchant à une extrémité</translation>
    </message>
    <message>
        <source>A T: one end on the other segment</source>
        <translation>Un T&#xa0;: une extrémité sur l’autre segment</translation>
    </message>
    <message>
        <source>Collinear and overlapping</source>
        <translation>Alignés et chevauchants</translation>
    </message>
    <message>
        <source>Collinear and apart</source>
        <translation>Alignés et séparés</translation>
    </message>
    <message>
        <source>Parallel and apart</source>
        <translation>Parallèles et séparés</translation>
    </message>
    <message>
        <source>Met: this pair is an answer to &quot;%1&quot;.</source>
        <extracomment>A check of the pair built; %1 is the challenge, as &quot;Touching at an end&quot;.</extracomment>
        <translation>Réussi&#xa0;: ce couple répond à «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>Not yet. %1</source>
        <extracomment>%1 is what the test says of the pair, in its numbers.</extracomment>
        <translation>Pas encore. %1</translation>
    </message>
    <message>
        <source>The rectangles do not overlap. %1</source>
        <extracomment>%1 is &quot;The rectangles&apos; ranges: x 100 to 200 and 300 to 400 do not overlap, ...&quot;.</extracomment>
        <translation>Les rectangles ne se chevauchent pas. %1</translation>
    </message>
    <message>
        <source>A segment whose ends coincide has no direction: it cannot be parallel.</source>
        <translation>Un segment dont les extrémités coïncident n’a pas de direction&#xa0;: il ne peut pas être parallèle.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Qt&apos;s own options, taken by Qt as by any Qt program:</source>
        <translation>Options propres à Qt, prises par Qt comme pour tout programme Qt&#xa0;:</translation>
    </message>
    <message>
        <source>Shows whether two line segments cross and explains the cross-product test step by step.</source>
        <extracomment>The first line of vantrel --help.</extracomment>
        <translation>Montre si deux segments se coupent et explique pas à pas le test du produit vectoriel.</translation>
    </message>
    <message>
        <source>Start with this pair in the coordinate fields, drawn as Construct draws it; each x from %1 to %2, each y from %1 to %3.</source>
        <extracomment>vantrel --help: %1 is the lowest coordinate, %2 the highest x, %3 the highest y.</extracomment>
        <translation>Démarrer avec ce couple dans les champs de coordonnées, tracé comme par Construire&#x202f;; chaque x de %1 à %2, chaque y de %1 à %3.</translation>
    </message>
    <message>
        <source>Start with this lesson, a text file of pairs, one a line, at its first pair.</source>
        <translation>Démarrer avec cette leçon, un fichier texte de couples, un par ligne, à son premier couple.</translation>
    </message>
    <message>
        <source>--summary takes the results files to sum.</source>
        <translation>--summary attend les fichiers de résultats à additionner.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>vantrel --summary: %1 is a file&apos;s name, %2 why it could not be read.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <extracomment>vantrel --summary: %1 is a file&apos;s name, %2 a line&apos;s number, %3 what is wrong.</extracomment>
        <translation>%1, ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Print, without a window, the results files given summed: each part of the test right of asked, and the pairs most often wrong.</source>
        <extracomment>vantrel --help: the option that sums a class&apos;s results files, given after it.</extracomment>
        <translation>Affiche, sans fenêtre, la somme des fichiers de résultats donnés&#xa0;: chaque partie du test, justes sur posées, et les couples le plus souvent ratés.</translation>
    </message>
</context>
<context>
    <name>EndMoves</name>
    <message>
        <source>%1 at x %2, y %3.</source>
        <extracomment>Said as an end is moved: %1 is its name, as p3, %2 its x and %3 its y.</extracomment>
        <translation>%1 en x %2, y %3.</translation>
    </message>
</context>
<context>
    <name>EnlargedBoard</name>
    <message>
        <source>Board</source>
        <translation>Planche</translation>
    </message>
</context>
<context>
    <name>ExamplePairs</name>
    <message>
        <source>Crossing</source>
        <translation>Sécants</translation>
    </message>
    <message>
        <source>Apart</source>
        <translation>Séparés</translation>
    </message>
    <message>
        <source>Apart, across the first&apos;s line</source>
        <extracomment>An example&apos;s name: the segments lie apart, though the second crosses the line through the first (beyond the first segment&apos;s ends).</extracomment>
        <translation>Séparés, le second coupe la droite du premier</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>Parallèles</translation>
    </message>
    <message>
        <source>Touching at an end</source>
        <translation>Se touchant à une extrémité</translation>
    </message>
    <message>
        <source>One end on the other segment (a T)</source>
        <translation>Une extrémité sur l’autre segment (un T)</translation>
    </message>
    <message>
        <source>Collinear and overlapping</source>
        <translation>Alignés et chevauchants</translation>
    </message>
    <message>
        <source>Collinear and apart</source>
        <translation>Alignés et séparés</translation>
    </message>
</context>
<context>
    <name>FigureCaption</name>
    <message>
        <source>Vantrel figure</source>
        <extracomment>A saved figure&apos;s title when its pair has no name.</extracomment>
        <translation>Figure Vantrel</translation>
    </message>
    <message>
        <source>%1, before Step 1</source>
        <extracomment>A saved figure&apos;s title: %1 is the pair&apos;s name, as &quot;Crossing&quot;.</extracomment>
        <translation>%1, avant l’étape 1</translation>
    </message>
    <message>
        <source>%1, after Step %2</source>
        <extracomment>As above; %2 is the number of the last Step shown.</extracomment>
        <translation>%1, après l’étape %2</translation>
    </message>
</context>
<context>
    <name>FigureFile</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing, sharp at any size (*.svg)</source>
        <translation>Dessin SVG, net à toute taille (*.svg)</translation>
    </message>
    <message>
        <source>The figure could not be saved as %1: %2.</source>
        <translation>La figure n’a pas pu être enregistrée sous %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Save the figure</source>
        <translation>Enregistrer la figure</translation>
    </message>
    <message>
        <source>Save for tactile printing</source>
        <translation>Enregistrer pour l’impression en relief</translation>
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
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1 and %2 both lie on the line through %3 and %4.</source>
        <extracomment>%1 to %4 are ends of the segments, as p3 and p4, p1 and p2.</extracomment>
        <translation>%1 et %2 sont tous deux sur la droite passant par %3 et %4.</translation>
    </message>
    <message>
        <source>%1 lies on the line through %2 and %3.</source>
        <extracomment>%1 to %3 are ends of the segments, as p3, p1 and p2.</extracomment>
        <translation>%1 est sur la droite passant par %2 et %3.</translation>
    </message>
    <message>
        <source>%1 and %2 lie on opposite sides of the line through %3 and %4.</source>
        <translation>%1 et %2 sont de part et d’autre de la droite passant par %3 et %4.</translation>
    </message>
    <message>
        <source>%1 and %2 lie on the same side of the line through %3 and %4.</source>
        <translation>%1 et %2 sont du même côté de la droite passant par %3 et %4.</translation>
    </message>
    <message>
        <source>p1, first segment&apos;s first end, %1</source>
        <extracomment>The figure&apos;s parts, as a screen reader names them; %1 is the point, as &quot;x 100, y 120&quot;.</extracomment>
        <translation>p1, première extrémité du premier segment, %1</translation>
    </message>
    <message>
        <source>p2, first segment&apos;s second end, %1</source>
        <translation>p2, seconde extrémité du premier segment, %1</translation>
    </message>
    <message>
        <source>p3, second segment&apos;s first end, %1</source>
        <translation>p3, première extrémité du second segment, %1</translation>
    </message>
    <message>
        <source>p4, second segment&apos;s second end, %1</source>
        <translation>p4, seconde extrémité du second segment, %1</translation>
    </message>
    <message>
        <source>first segment, from p1 to p2</source>
        <translation>premier segment, de p1 à p2</translation>
    </message>
    <message>
        <source>second segment, from p3 to p4</source>
        <translation>second segment, de p3 à p4</translation>
    </message>
    <message>
        <source>Two segments: the first from %1 to %2, the second from %3 to %4.</source>
        <extracomment>%1 to %4 are the points, as &quot;x 100, y 120&quot;.</extracomment>
        <translation>Deux segments&#xa0;: le premier de %1 à %2, le second de %3 à %4.</translation>
    </message>
    <message>
        <source>first segment&apos;s bounding rectangle, x %1, y %2</source>
        <extracomment>%1 is the x range, %2 the y range, as &quot;100 to 200&quot;.</extracomment>
        <translation>rectangle englobant du premier segment, x %1, y %2</translation>
    </message>
    <message>
        <source>second segment&apos;s bounding rectangle, x %1, y %2</source>
        <translation>rectangle englobant du second segment, x %1, y %2</translation>
    </message>
    <message>
        <source>The bounding rectangles overlap.</source>
        <translation>Les rectangles englobants se chevauchent.</translation>
    </message>
    <message>
        <source>The bounding rectangles do not overlap.</source>
        <translation>Les rectangles englobants ne se chevauchent pas.</translation>
    </message>
    <message>
        <source>The segments cross.</source>
        <translation>Les segments se coupent.</translation>
    </message>
    <message>
        <source>The segments do not cross.</source>
        <translation>Les segments ne se coupent pas.</translation>
    </message>
</context>
<context>
    <name>FigureSaves</name>
    <message>
        <source>Lesson: %1. %2</source>
        <extracomment>A saved figure&apos;s description: %1 is the lesson&apos;s title, %2 what the figure shows.</extracomment>
        <translation>Leçon&#xa0;: %1. %2</translation>
    </message>
</context>
<context>
    <name>IntroductionWindow</name>
    <message>
        <source>Introduction to the test</source>
        <translation>Introduction au test</translation>
    </message>
    <message>
        <source>The cross product</source>
        <translation>Le produit vectoriel</translation>
    </message>
    <message>
        <source>Two vectors (a, b) and (c, d) have the cross product a times d minus b times c, a single number. For (-50, 120) and (100, 100) it is -50 times 100 minus 120 times 100, which is -17000.</source>
        <translation>Deux vecteurs (a, b) et (c, d) ont pour produit vectoriel a fois d moins b fois c, un seul nombre. Pour (-50, 120) et (100, 100), c’est -50 fois 100 moins 120 fois 100, soit -17000.</translation>
    </message>
    <message>
        <source>Which side of a line</source>
        <translation>De quel côté d’une droite</translation>
    </message>
    <message>
        <source>The cross product d1 of p3 minus p1 and p2 minus p1 tells where p3 lies against the line through p1 and p2: on one side when it is positive, on the other side when it is negative, and on the line itself when it is zero.</source>
        <translation>Le produit vectoriel d1 de p3 moins p1 et p2 moins p1 dit où se trouve p3 par rapport à la droite passant par p1 et p2&#xa0;: d’un côté s’il est positif, de l’autre s’il est négatif, et sur la droite elle-même s’il est nul.</translation>
    </message>
    <message>
        <source>On the board x grows to the right and y grows downwards, as on a screen: 0, 0 is the top left corner. So the sides are mirrored against a drawing whose y grows upwards; the test compares only signs, and it does not matter.</source>
        <translation>Sur la planche, x croît vers la droite et y vers le bas, comme sur un écran&#xa0;: 0, 0 est le coin supérieur gauche. Les côtés sont donc inversés par rapport à une figure où y croît vers le haut&#x202f;; le test ne compare que des signes, et cela ne change rien.</translation>
    </message>
    <message>
        <source>The stages</source>
        <translation>Les étapes</translation>
    </message>
    <message>
        <source>Step 1 works out d1 and d2, for p3 and p4 against the line through p1 and p2. Step 2 tells whether the first inequality holds: d1 times d2 is at most zero when p3 and p4 lie on different sides of that line or on it. It then works out d3 and d4, for p1 and p2 against the line through p3 and p4. Step 3 tells whether the second inequality holds. Step 4 compares the two segments&apos; bounding rectangles, and Step 5 gives the verdict. A stage whose inequality fails ends the test: the segments do not cross.</source>
        <translation>L’étape 1 calcule d1 et d2, pour p3 et p4 par rapport à la droite passant par p1 et p2. L’étape 2 dit si la première inégalité est vraie&#xa0;: d1 fois d2 est inférieur ou égal à zéro quand p3 et p4 sont de part et d’autre de cette droite ou sur elle. Elle calcule ensuite d3 et d4, pour p1 et p2 par rapport à la droite passant par p3 et p4. L’étape 3 dit si la seconde inégalité est vraie. L’étape 4 compare les rectangles englobants des deux segments, et l’étape 5 donne le verdict. Une étape dont l’inégalité est fausse termine le test&#xa0;: les segments ne se coupent pas.</translation>
    </message>
    <message>
        <source>Why the rectangles: when all four points lie on one line, every cross product is zero and both inequalities hold, whether the segments overlap or lie apart. Only the rectangles tell these cases apart: the segments cross when both inequalities hold and the rectangles overlap.</source>
        <translation>Pourquoi les rectangles&#xa0;: quand les quatre points sont sur une même droite, chaque produit vectoriel est nul et les deux inégalités sont vraies, que les segments se chevauchent ou soient séparés. Seuls les rectangles distinguent ces cas&#xa0;: les segments se coupent quand les deux inégalités sont vraies et que les rectangles se chevauchent.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Step: %1. Step back: %2. Restart the explanation: %3. The numbers of the test: %4. Names and vectors: %5. Shift+F10 opens the window&apos;s menu with every command and its key.</source>
        <translation>Étape&#xa0;: %1. Étape précédente&#xa0;: %2. Recommencer l’explication&#xa0;: %3. Nombres du test&#xa0;: %4. Noms et vecteurs&#xa0;: %5. Maj+F10 ouvre le menu de la fenêtre avec chaque commande et sa touche.</translation>
    </message>
    <message>
        <source>Move the ends (%1): on the board, 1 to 4 choose an end and the arrow keys move it, with Shift by ten.</source>
        <translation>Déplacer les extrémités (%1)&#xa0;: sur la planche, 1 à 4 choisissent une extrémité et les flèches la déplacent, de dix avec Maj.</translation>
    </message>
    <message>
        <source>Predict each step (%1) and Do each step yourself (%2): Step asks first, and 1, 2 and 3 answer; in a task Enter checks a typed value or a drawn rectangle. Escape goes back to the main window.</source>
        <translation>Prédire chaque étape (%1) et Faire chaque étape soi-même (%2)&#xa0;: Étape pose d’abord la question, et 1, 2 et 3 y répondent&#x202f;; dans une tâche, Entrée vérifie une valeur saisie ou un rectangle tracé. Échap ramène à la fenêtre principale.</translation>
    </message>
    <message>
        <source>Check the challenge chosen in the menu: %1. Presentation view: %2. A lesson&apos;s next and previous pair: %3 and %4. Undo the pair: %5.</source>
        <translation>Vérifier le défi choisi dans le menu&#xa0;: %1. Vue de présentation&#xa0;: %2. Couple suivant et précédent d’une leçon&#xa0;: %3 et %4. Annuler le couple&#xa0;: %5.</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source># A Vantrel lesson: a pair a line, x1 y1 x2 y2 x3 y3 x4 y4 and its name.</source>
        <extracomment>The first line of a lesson file saved from pairs of the session&apos;s own; it must begin with #.</extracomment>
        <translation># Une leçon Vantrel&#xa0;: un couple par ligne, x1 y1 x2 y2 x3 y3 x4 y4 et son nom.</translation>
    </message>
    <message>
        <source>It is larger than a lesson can be (%1 KiB).</source>
        <extracomment>Why a file is not opened as a lesson; %1 is the largest size, in KiB.</extracomment>
        <translation>Il dépasse la taille d’une leçon (%1 Kio).</translation>
    </message>
    <message>
        <source>It is not a text file in UTF-8.</source>
        <extracomment>Why a file is not opened as a lesson.</extracomment>
        <translation>Ce n’est pas un fichier texte en UTF-8.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A pair&apos;s place in a lesson, as &quot;3 of 8&quot;.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1 of %2: %3</source>
        <extracomment>As above, with the pair&apos;s name: &quot;3 of 8: the T&quot;.</extracomment>
        <translation>%1 sur %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>LessonFiles</name>
    <message>
        <source>Lessons (*.txt *.csv *.tsv)</source>
        <translation>Leçons (*.txt *.csv *.tsv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open a lesson</source>
        <translation>Ouvrir une leçon</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>%1 n’a pas pu être ouvert&#xa0;: %2.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 n’a pas pu être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 is no lesson. %2</source>
        <translation>%1 n’est pas une leçon. %2</translation>
    </message>
    <message>
        <source>%1 gives no pair, so no lesson was opened.</source>
        <translation>%1 ne donne aucun couple&#xa0;: aucune leçon n’a été ouverte.</translation>
    </message>
    <message numerus="yes">
        <source>Of %1, %n pairs are open; these lines give none:</source>
        <extracomment>%1 is the file&apos;s name; %n the number of pairs opened.</extracomment>
        <translation>
            <numerusform>De %1, %n couple est ouvert&#x202f;; ces lignes n’en donnent aucun&#xa0;:</numerusform>
            <numerusform>De %1, %n couples sont ouverts&#x202f;; ces lignes n’en donnent aucun&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The pasted text gives %n pairs, one a line.</source>
        <translation>
            <numerusform>Le texte collé donne %n couple, un par ligne.</numerusform>
            <numerusform>Le texte collé donne %n couples, un par ligne.</numerusform>
        </translation>
    </message>
    <message>
        <source>These lines give none:</source>
        <translation>Ces lignes n’en donnent aucun&#xa0;:</translation>
    </message>
    <message>
        <source>Paste a lesson</source>
        <translation>Coller une leçon</translation>
    </message>
    <message>
        <source>Open as a lesson</source>
        <translation>Ouvrir comme leçon</translation>
    </message>
    <message>
        <source>Save the lesson</source>
        <translation>Enregistrer la leçon</translation>
    </message>
    <message>
        <source>The lesson could not be saved as %1: %2.</source>
        <translation>La leçon n’a pas pu être enregistrée sous %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>And %n more lines.</source>
        <extracomment>After the first lines that give no pair: how many more there are.</extracomment>
        <translation>
            <numerusform>Et %n ligne de plus.</numerusform>
            <numerusform>Et %n lignes de plus.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs that the class added to this lesson are not saved. Save the lesson before another one is opened?</source>
        <extracomment>Asked before another lesson is opened; the buttons are Save, Discard and Cancel.</extracomment>
        <translation>
            <numerusform>%n paire ajoutée à cette leçon par la classe n’est pas enregistrée. Enregistrer la leçon avant d’en ouvrir une autre&#x202f;?</numerusform>
            <numerusform>%n paires ajoutées à cette leçon par la classe ne sont pas enregistrées. Enregistrer la leçon avant d’en ouvrir une autre&#x202f;?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LessonSettings</name>
    <message>
        <source>&quot;%1&quot; is not a mode; the modes are names, numbers, predict, do and presentation.</source>
        <extracomment>A lesson&apos;s line of modes names one that is none; keep the words of the modes as they are: a lesson file says them in English in every language.</extracomment>
        <translation>«&#x202f;%1&#x202f;» n’est pas un mode&#x202f;; les modes sont names, numbers, predict, do et presentation.</translation>
    </message>
    <message>
        <source>predict and do are one at a time: name one of them.</source>
        <translation>predict et do vont l’un sans l’autre&#xa0;: nommez-en un seul.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a challenge; the challenges are crossing, first-rules-out, both-hold-apart, only-second-rules-out, touching, t, collinear-overlapping, collinear-apart and parallel-apart.</source>
        <extracomment>Keep the challenges&apos; words as they are: a lesson file says them in English.</extracomment>
        <translation>«&#x202f;%1&#x202f;» n’est pas un défi&#x202f;; les défis sont crossing, first-rules-out, both-hold-apart, only-second-rules-out, touching, t, collinear-overlapping, collinear-apart et parallel-apart.</translation>
    </message>
    <message>
        <source>A lesson sets one challenge; this is a second.</source>
        <translation>Une leçon pose un seul défi&#x202f;; celui-ci est un second.</translation>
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
        <translation>L’explication est revenue en arrière&#xa0;: l’étape %1 vient ensuite.</translation>
    </message>
</context>
<context>
    <name>NumbersWindow</name>
    <message>
        <source>Numbers of the test</source>
        <translation>Nombres du test</translation>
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
        <translation>premier segment de %1 à %2&#x202f;; second segment de %3 à %4</translation>
    </message>
</context>
<context>
    <name>PairText</name>
    <message>
        <source>a no-break space</source>
        <translation>une espace insécable</translation>
    </message>
    <message>
        <source>a figure space</source>
        <translation>une espace tabulaire</translation>
    </message>
    <message>
        <source>a thin space</source>
        <translation>une espace fine</translation>
    </message>
    <message>
        <source>a zero-width space</source>
        <translation>une espace sans chasse</translation>
    </message>
    <message>
        <source>a narrow no-break space</source>
        <translation>une espace fine insécable</translation>
    </message>
    <message>
        <source>a zero-width no-break space</source>
        <translation>une espace insécable sans chasse</translation>
    </message>
    <message>
        <source>a minus sign, not a hyphen</source>
        <translation>un signe moins, pas un trait d’union</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number (it holds %2); a pair takes eight whole numbers, in the order x1 y1 x2 y2 x3 y3 x4 y4.</source>
        <extracomment>A paste&apos;s problem. %1 is the word as pasted, %2 a character&apos;s code, as U+00A0.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre entier (il contient %2)&#x202f;; un couple prend huit nombres entiers, dans l’ordre x1 y1 x2 y2 x3 y3 x4 y4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number (it holds %2, %3); a pair takes eight whole numbers, in the order x1 y1 x2 y2 x3 y3 x4 y4.</source>
        <extracomment>As above; %3 is the character&apos;s name, as &quot;a no-break space&quot;.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre entier (il contient %2, %3)&#x202f;; un couple prend huit nombres entiers, dans l’ordre x1 y1 x2 y2 x3 y3 x4 y4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number; a pair takes eight whole numbers, in the order x1 y1 x2 y2 x3 y3 x4 y4.</source>
        <extracomment>A paste&apos;s problem; %1 is the word as pasted.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre entier&#x202f;; un couple prend huit nombres entiers, dans l’ordre x1 y1 x2 y2 x3 y3 x4 y4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; looks like a number with a decimal comma; a pair takes eight whole numbers, in the order x1 y1 x2 y2 x3 y3 x4 y4.</source>
        <extracomment>A paste&apos;s problem; %1 is the spreadsheet&apos;s cell, as &quot;1,5&quot;.</extracomment>
        <translation>«&#xa0;%1&#xa0;» ressemble à un nombre à virgule décimale&#x202f;; un couple prend huit nombres entiers, dans l’ordre x1 y1 x2 y2 x3 y3 x4 y4.</translation>
    </message>
    <message>
        <source>%1 is %2, outside its range %3 to %4.</source>
        <extracomment>A paste&apos;s problem: %1 is a coordinate&apos;s name, as x1, %2 its number as pasted, %3 and %4 the lowest and highest its field takes.</extracomment>
        <translation>%1 vaut %2, hors de son intervalle %3 à %4.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n numbers; a pair takes eight, in the order x1 y1 x2 y2 x3 y3 x4 y4.</source>
        <extracomment>A paste&apos;s problem: how many numbers it found.</extracomment>
        <translation>
            <numerusform>%n nombre trouvé&#x202f;; un couple en prend huit, dans l’ordre x1 y1 x2 y2 x3 y3 x4 y4.</numerusform>
            <numerusform>%n nombres trouvés&#x202f;; un couple en prend huit, dans l’ordre x1 y1 x2 y2 x3 y3 x4 y4.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Predictions</name>
    <message>
        <source>%1 and %2 have opposite signs: %3</source>
        <extracomment>Why the answer is right: %1 and %2 are cross products, as &quot;d1 = -17000&quot;; %3 says where the ends lie, as &quot;p3 and p4 lie on opposite sides of the line through p1 and p2.&quot;</extracomment>
        <translation>%1 et %2 sont de signes opposés&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 and %2 have the same sign: %3</source>
        <translation>%1 et %2 sont de même signe&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 and %2 include 0: %3</source>
        <translation>%1 et %2 comptent un 0&#xa0;: %3</translation>
    </message>
    <message>
        <source>x %1 and %2 overlap</source>
        <extracomment>The rectangles&apos; x ranges, as &quot;100 to 200&quot; each, then their y ranges.</extracomment>
        <translation>x %1 et %2 se chevauchent</translation>
    </message>
    <message>
        <source>x %1 and %2 do not overlap</source>
        <translation>x %1 et %2 ne se chevauchent pas</translation>
    </message>
    <message>
        <source>y %1 and %2 overlap</source>
        <translation>y %1 et %2 se chevauchent</translation>
    </message>
    <message>
        <source>y %1 and %2 do not overlap</source>
        <translation>y %1 et %2 ne se chevauchent pas</translation>
    </message>
    <message>
        <source>The rectangles&apos; ranges: %1, %2.</source>
        <extracomment>Why the answer is right; %1 is what the x ranges do, as &quot;x 100 to 200 and 50 to 150 overlap&quot;, %2 what the y ranges do.</extracomment>
        <translation>Les intervalles des rectangles&#xa0;: %1, %2.</translation>
    </message>
    <message>
        <source>Do p3 and p4 lie on different sides of the line through p1 and p2, or on it?</source>
        <extracomment>Predict&apos;s question before Step 2, in the question window, which wraps it.</extracomment>
        <translation>p3 et p4 sont-ils de part et d’autre de la droite passant par p1 et p2, ou sur elle&#x202f;?</translation>
    </message>
    <message>
        <source>Do p1 and p2 lie on different sides of the line through p3 and p4, or on it?</source>
        <translation>p1 et p2 sont-ils de part et d’autre de la droite passant par p3 et p4, ou sur elle&#x202f;?</translation>
    </message>
    <message>
        <source>Do the two bounding rectangles overlap?</source>
        <translation>Les deux rectangles englobants se chevauchent-ils&#x202f;?</translation>
    </message>
    <message>
        <source>Do the segments cross?</source>
        <translation>Les segments se coupent-ils&#x202f;?</translation>
    </message>
    <message>
        <source>On different sides</source>
        <extracomment>Predict&apos;s answers, each on a button of the question window: about 40 characters.</extracomment>
        <translation>De part et d’autre</translation>
    </message>
    <message>
        <source>On the same side</source>
        <translation>Du même côté</translation>
    </message>
    <message>
        <source>On the line</source>
        <translation>Sur la droite</translation>
    </message>
    <message>
        <source>They overlap</source>
        <translation>Ils se chevauchent</translation>
    </message>
    <message>
        <source>They do not overlap</source>
        <translation>Ils ne se chevauchent pas</translation>
    </message>
    <message>
        <source>They cross</source>
        <translation>Ils se coupent</translation>
    </message>
    <message>
        <source>They do not cross</source>
        <translation>Ils ne se coupent pas</translation>
    </message>
    <message>
        <source>Both inequalities hold and the bounding rectangles overlap.</source>
        <translation>Les deux inégalités sont vraies et les rectangles englobants se chevauchent.</translation>
    </message>
    <message>
        <source>The test rules the crossing out.</source>
        <translation>Le test exclut l’intersection.</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <extracomment>Predict&apos;s score, as &quot;3 of 4 right&quot;.</extracomment>
        <translation>%1 sur %2 justes</translation>
    </message>
    <message>
        <source>Not so: on different sides. %1</source>
        <extracomment>Predict, after a wrong answer: the right one, the two ends lie on different sides of the line; then %1, why, in the stage&apos;s numbers.</extracomment>
        <translation>Non&#xa0;: ils sont de part et d’autre. %1</translation>
    </message>
    <message>
        <source>Not so: on the same side. %1</source>
        <extracomment>Predict, after a wrong answer: both ends lie on the same side of the line; %1 is why.</extracomment>
        <translation>Non&#xa0;: ils sont du même côté. %1</translation>
    </message>
    <message>
        <source>Not so: on the line. %1</source>
        <extracomment>Predict, after a wrong answer: an end lies on the line itself; %1 is why.</extracomment>
        <translation>Non&#xa0;: une extrémité est sur la droite. %1</translation>
    </message>
    <message>
        <source>Not so: they overlap. %1</source>
        <extracomment>Predict, after a wrong answer: the two bounding rectangles overlap; %1 is why.</extracomment>
        <translation>Non&#xa0;: ils se chevauchent. %1</translation>
    </message>
    <message>
        <source>Not so: they do not overlap. %1</source>
        <extracomment>Predict, after a wrong answer: the two bounding rectangles do not overlap; %1 is why.</extracomment>
        <translation>Non&#xa0;: ils ne se chevauchent pas. %1</translation>
    </message>
    <message>
        <source>Not so: they cross. %1</source>
        <extracomment>Predict, after a wrong answer: the segments cross; %1 is why.</extracomment>
        <translation>Non&#xa0;: ils se coupent. %1</translation>
    </message>
    <message>
        <source>Not so: they do not cross. %1</source>
        <extracomment>Predict, after a wrong answer: the segments do not cross; %1 is why.</extracomment>
        <translation>Non&#xa0;: ils ne se coupent pas. %1</translation>
    </message>
</context>
<context>
    <name>PresentationWindow</name>
    <message>
        <source>Presentation view</source>
        <translation>Vue de présentation</translation>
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
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Not met</source>
        <translation>Pas réussi</translation>
    </message>
    <message>
        <source>First inequality</source>
        <extracomment>A part of the test the answers are counted by.</extracomment>
        <translation>Première inégalité</translation>
    </message>
    <message>
        <source>Second inequality</source>
        <translation>Seconde inégalité</translation>
    </message>
    <message>
        <source>Rectangles</source>
        <translation>Rectangles</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Challenges</source>
        <translation>Défis</translation>
    </message>
    <message>
        <source>this is not a results file: its first line is not the header of one.</source>
        <extracomment>A file given to vantrel --summary whose first line is not a results file&apos;s.</extracomment>
        <translation>ce n’est pas un fichier de résultats&#xa0;: sa première ligne n’en est pas l’en-tête.</translation>
    </message>
    <message>
        <source>%1 fields, where a row of results has %2.</source>
        <extracomment>%1 and %2 are numbers of fields.</extracomment>
        <translation>%1 champs, là où une ligne de résultats en a %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a pair.</source>
        <extracomment>%1 is the pair&apos;s field as the file gives it.</extracomment>
        <translation>«&#x202f;%1&#x202f;» n’est pas un couple.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a part of the test, or &quot;%2&quot; not yes or no.</source>
        <translation>«&#x202f;%1&#x202f;» n’est pas une partie du test, ou «&#x202f;%2&#x202f;» n’est ni yes ni no.</translation>
    </message>
    <message>
        <source>a quote here is never closed.</source>
        <translation>un guillemet ouvert ici n’est jamais fermé.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A part of the test and its count: %1 is the part, %2 as &quot;12 of 15 right&quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The answers that were wrong:</source>
        <translation>Les réponses fausses&#xa0;:</translation>
    </message>
    <message>
        <source>%1: %2 Answered: %3. Right: %4.</source>
        <extracomment>An answer that was wrong, in the results window: %1 the pair, %2 the question, %3 the answer given, %4 the right one.</extracomment>
        <translation>%1&#xa0;: %2 Réponse&#xa0;: %3. Juste&#xa0;: %4.</translation>
    </message>
    <message>
        <source>The pairs most often answered wrong:</source>
        <translation>Les couples le plus souvent ratés&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>  %n times wrong: %1</source>
        <extracomment>A pair most often answered wrong in the summary; %1 is the pair&apos;s numbers and case.</extracomment>
        <translation>
            <numerusform>  %n fois raté&#xa0;: %1</numerusform>
            <numerusform>  %n fois raté&#xa0;: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsKeeper</name>
    <message>
        <source>Save the results</source>
        <translation>Enregistrer les résultats</translation>
    </message>
    <message>
        <source>Your name, for the teacher (you may leave it empty):</source>
        <translation>Votre nom, pour l’enseignant (vous pouvez le laisser vide)&#xa0;:</translation>
    </message>
    <message>
        <source>No answers yet: predict each step (F6), do each step yourself (F7), or check a challenge (F8).</source>
        <translation>Pas encore de réponses&#xa0;: prédisez chaque étape (F6), faites chaque étape vous-même (F7) ou vérifiez un défi (F8).</translation>
    </message>
    <message>
        <source>Results for a spreadsheet (*.csv)</source>
        <translation>Résultats pour un tableur (*.csv)</translation>
    </message>
    <message>
        <source>The results could not be saved as %1: %2.</source>
        <translation>Les résultats n’ont pas pu être enregistrés sous %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
</context>
<context>
    <name>SegmentCaptions</name>
    <message>
        <source>Coordinates of the first segment:</source>
        <extracomment>Beside the first segment&apos;s fields and its coordinates, 198 px wide: about 45 characters. It ends with a colon in every language: a paste passes over the text before it.</extracomment>
        <translation>Coordonnées du premier segment&#xa0;:</translation>
    </message>
    <message>
        <source>Coordinates of the second segment:</source>
        <translation>Coordonnées du second segment&#xa0;:</translation>
    </message>
</context>
<context>
    <name>SpokenWords</name>
    <message>
        <source>the cross product of %1 and %2</source>
        <extracomment>Spoken for &quot;(%1)x(%2)&quot;, the cross product of two vectors, as &quot;p3 minus p1&quot;, where it stands first, as in &quot;the cross product of ... times ...&quot;.</extracomment>
        <translation>le produit vectoriel de %1 et %2</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>Spoken for the &quot;-&quot; between two points, as in &quot;p3 minus p1&quot;.
----------
Spoken for the sign of a negative number, as in &quot;minus 17000&quot;.</extracomment>
        <translation>moins</translation>
    </message>
    <message>
        <source>is at most zero</source>
        <extracomment>Spoken for the &quot;&lt;=0&quot; that ends the Step1 and Step2 messages&apos; inequality, as in &quot;Checking if ... times ... is at most zero&quot;: what the message&apos;s translation keeps of its own words there (a verb, in German &quot;ist&quot;) stays.</extracomment>
        <translation>est inférieur ou égal à zéro</translation>
    </message>
    <message>
        <source>&lt;=0 is true</source>
        <extracomment>How the Step1 and Step2 messages write their inequality&apos;s end, exactly as in their translations: it is spoken as &quot;is at most zero&quot; in the words above.</extracomment>
        <translation>&lt;=0</translation>
    </message>
    <message>
        <source>is greater than zero</source>
        <translation>est strictement positif</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>Spoken for the &quot;*&quot; of a product.</extracomment>
        <translation>fois</translation>
    </message>
    <message>
        <source>equals</source>
        <extracomment>Spoken for the &quot;=&quot; of the numbers window&apos;s lines.</extracomment>
        <translation>égale</translation>
    </message>
    <message>
        <source>equals the cross product of %1 and %2</source>
        <extracomment>Spoken for &quot; = (%1)x(%2)&quot; of the numbers window, as in &quot;d1 equals the cross product of p3 minus p1 and p2 minus p1&quot;: the cross product as what d1 equals.</extracomment>
        <translation>égale le produit vectoriel de %1 et %2</translation>
    </message>
    <message>
        <source>, which is at most zero</source>
        <extracomment>Spoken for &quot;&lt;= 0&quot; after a value in the numbers window&apos;s lines, a clause of its own with its verb, as in &quot;d1 times d2 equals minus 119000000, which is at most zero: holds&quot;.</extracomment>
        <translation>, ce qui est inférieur ou égal à zéro</translation>
    </message>
</context>
<context>
    <name>StageDoer</name>
    <message>
        <source>Doing each step yourself: Step asks you to do the stage first; Step again, or Show me, performs it.</source>
        <translation>Chaque étape par vous-même&#xa0;: Étape vous demande d’abord de faire l’étape&#x202f;; Étape à nouveau, ou Montre-moi, l’exécute.</translation>
    </message>
    <message>
        <source>Doing each step off.</source>
        <translation>Étapes par vous-même désactivées.</translation>
    </message>
    <message>
        <source>Corner %1 at x %2, y %3.</source>
        <extracomment>A corner of the rectangle the learner draws, 1 or 2, and where it is now.</extracomment>
        <translation>Coin %1 en x %2, y %3.</translation>
    </message>
</context>
<context>
    <name>StageFigures</name>
    <message>
        <source>Save all stages</source>
        <translation>Enregistrer toutes les étapes</translation>
    </message>
    <message>
        <source>SVG drawings, sharp at any size (*.svg)</source>
        <translation>Dessins SVG, nets à toute taille (*.svg)</translation>
    </message>
    <message>
        <source>The stages could not be saved as %1: %2.</source>
        <translation>Les étapes n’ont pas pu être enregistrées sous %1&#xa0;: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more files</source>
        <extracomment>Said as &quot;Saved to %1 and %n more files&quot;: %1 is the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>%1 et %n autre fichier</numerusform>
            <numerusform>%1 et %n autres fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>These files exist already: %1. Replace them?</source>
        <translation>Ces fichiers existent déjà&#xa0;: %1. Les remplacer&#x202f;?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>The stages were saved, but %1, of another pair, could not be removed: %2.</source>
        <extracomment>%1 is a file&apos;s place, %2 why it could not be removed.</extracomment>
        <translation>Les étapes ont été enregistrées, mais %1, d’une autre paire, n’a pas pu être supprimé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Remove the files of another pair&apos;s later stages, which this pair&apos;s explanation does not reach: %1?</source>
        <extracomment>%1 names the files, a comma between two.</extracomment>
        <translation>Supprimer les fichiers des étapes suivantes d’une autre paire, que l’explication de cette paire n’atteint pas&#xa0;: %1&#x202f;?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>These files exist already: %1. Replace them, and remove the files of another pair&apos;s later stages: %2?</source>
        <extracomment>%1 names the files replaced, %2 those removed, a comma between two.</extracomment>
        <translation>Ces fichiers existent déjà&#xa0;: %1. Les remplacer, et supprimer les fichiers des étapes suivantes d’une autre paire&#xa0;: %2&#x202f;?</translation>
    </message>
</context>
<context>
    <name>StageTasks</name>
    <message>
        <source>Not so: %1. Try again.</source>
        <extracomment>A task done wrong; %1 is how to find the right answer, in the stage&apos;s numbers, as &quot;d1 * d2 = -119000000&quot;. The learner answers again.</extracomment>
        <translation>Non&#xa0;: %1. Réessayez.</translation>
    </message>
    <message>
        <source>Not so. Work it out: %1. Try again.</source>
        <extracomment>A wrong sign of a cross product; %1 is its working, as &quot;d1 = (p3-p1)x(p2-p1) = (-50, 120)x(100, 100)&quot;. Keep the formula as it is.</extracomment>
        <translation>Non. Calculez&#xa0;: %1. Réessayez.</translation>
    </message>
    <message>
        <source>Right: %1 is positive.</source>
        <extracomment>%1 is a cross product with its value, as &quot;d1 = 7000&quot;.</extracomment>
        <translation>Juste&#xa0;: %1 est positif.</translation>
    </message>
    <message>
        <source>Right: %1 is negative.</source>
        <translation>Juste&#xa0;: %1 est négatif.</translation>
    </message>
    <message>
        <source>Right: %1 is zero.</source>
        <translation>Juste&#xa0;: %1 est nul.</translation>
    </message>
    <message>
        <source>Right. %1</source>
        <extracomment>%1 is why, as &quot;d1 = -17000 and d2 = 7000 have opposite signs: p3 and p4 lie on opposite sides of the line through p1 and p2.&quot;</extracomment>
        <translation>Juste. %1</translation>
    </message>
    <message>
        <source>Not so: the x ranges are %1 and %2. Try again.</source>
        <extracomment>%1 and %2 are the two rectangles&apos; x ranges, as &quot;100 to 200&quot;.</extracomment>
        <translation>Non&#xa0;: les intervalles en x sont %1 et %2. Réessayez.</translation>
    </message>
    <message>
        <source>Not so: the y ranges are %1 and %2. Try again.</source>
        <translation>Non&#xa0;: les intervalles en y sont %1 et %2. Réessayez.</translation>
    </message>
    <message>
        <source>Right: %1.</source>
        <extracomment>%1 is what the ranges do, as &quot;x 100 to 200 and 50 to 150 overlap&quot;.</extracomment>
        <translation>Juste&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>the left side %n pixels too far left</source>
        <translation>
            <numerusform>le côté gauche %n pixel trop à gauche</numerusform>
            <numerusform>le côté gauche %n pixels trop à gauche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the left side %n pixels too far right</source>
        <translation>
            <numerusform>le côté gauche %n pixel trop à droite</numerusform>
            <numerusform>le côté gauche %n pixels trop à droite</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the right side %n pixels too far left</source>
        <translation>
            <numerusform>le côté droit %n pixel trop à gauche</numerusform>
            <numerusform>le côté droit %n pixels trop à gauche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the right side %n pixels too far right</source>
        <translation>
            <numerusform>le côté droit %n pixel trop à droite</numerusform>
            <numerusform>le côté droit %n pixels trop à droite</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the top side %n pixels too high</source>
        <translation>
            <numerusform>le côté haut %n pixel trop haut</numerusform>
            <numerusform>le côté haut %n pixels trop haut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the top side %n pixels too low</source>
        <translation>
            <numerusform>le côté haut %n pixel trop bas</numerusform>
            <numerusform>le côté haut %n pixels trop bas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the bottom side %n pixels too high</source>
        <translation>
            <numerusform>le côté bas %n pixel trop haut</numerusform>
            <numerusform>le côté bas %n pixels trop haut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the bottom side %n pixels too low</source>
        <translation>
            <numerusform>le côté bas %n pixel trop bas</numerusform>
            <numerusform>le côté bas %n pixels trop bas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: is it positive, negative or zero?</source>
        <extracomment>A task in the window where the learner does each step; %1 is a cross product, as &quot;d1 = (p3-p1)x(p2-p1)&quot;. Keep the formula as it is.</extracomment>
        <translation>%1&#xa0;: est-il positif, négatif ou nul&#x202f;?</translation>
    </message>
    <message>
        <source>Does the first inequality, d1 * d2 &lt;= 0, hold?</source>
        <extracomment>Keep the formula as it is.</extracomment>
        <translation>La première inégalité, d1 * d2 &lt;= 0, est-elle vraie&#x202f;?</translation>
    </message>
    <message>
        <source>Does the second inequality, d3 * d4 &lt;= 0, hold?</source>
        <translation>La seconde inégalité, d3 * d4 &lt;= 0, est-elle vraie&#x202f;?</translation>
    </message>
    <message>
        <source>Draw the red bounding rectangle of p1p2 on the board: drag from one corner to the other, or choose a corner with 1 or 2 and move it with the arrow keys, with Shift by ten. Then check it.</source>
        <extracomment>The learner draws a segment&apos;s bounding rectangle on the board; the window wraps it.</extracomment>
        <translation>Tracez sur la planche le rectangle englobant rouge de p1p2&#xa0;: faites glisser d’un coin à l’autre, ou choisissez un coin avec 1 ou 2 et déplacez-le avec les flèches, avec Maj de dix. Puis vérifiez-le.</translation>
    </message>
    <message>
        <source>Draw the blue bounding rectangle of p3p4 on the board: drag from one corner to the other, or choose a corner with 1 or 2 and move it with the arrow keys, with Shift by ten. Then check it.</source>
        <translation>Tracez sur la planche le rectangle englobant bleu de p3p4&#xa0;: faites glisser d’un coin à l’autre, ou choisissez un coin avec 1 ou 2 et déplacez-le avec les flèches, avec Maj de dix. Puis vérifiez-le.</translation>
    </message>
    <message>
        <source>Do the rectangles&apos; x ranges overlap?</source>
        <translation>Les intervalles en x des rectangles se chevauchent-ils&#x202f;?</translation>
    </message>
    <message>
        <source>Do the rectangles&apos; y ranges overlap?</source>
        <translation>Les intervalles en y des rectangles se chevauchent-ils&#x202f;?</translation>
    </message>
    <message>
        <source>Positive</source>
        <extracomment>A cross product&apos;s sign, on a button of the window where the learner does each step.</extracomment>
        <translation>Positif</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Négatif</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Nul</translation>
    </message>
    <message>
        <source>It holds</source>
        <extracomment>Whether an inequality holds, on a button.</extracomment>
        <translation>Elle est vraie</translation>
    </message>
    <message>
        <source>It does not hold</source>
        <translation>Elle est fausse</translation>
    </message>
    <message>
        <source>Not so. %1 Try again.</source>
        <extracomment>The verdict answered wrong; %1 is why it is otherwise. The learner answers again.</extracomment>
        <translation>Non. %1 Réessayez.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number: type digits, after a minus sign for a negative value.</source>
        <extracomment>A typed value refused; %1 is what was typed.</extracomment>
        <translation>«&#x202f;%1&#x202f;» n’est pas un nombre entier&#xa0;: tapez des chiffres, précédés d’un signe moins pour une valeur négative.</translation>
    </message>
    <message>
        <source>%1 lies beyond the 64-bit range, %2 to %3.</source>
        <extracomment>A typed value refused; %1 is what was typed, %2 and %3 the lowest and the highest 64-bit whole numbers.</extracomment>
        <translation>%1 sort de l’intervalle des entiers sur 64 bits, de %2 à %3.</translation>
    </message>
    <message>
        <source>%1 is not the value of %2. Try again, or choose its sign.</source>
        <extracomment>%1 is the value typed, %2 the cross product&apos;s name, as &quot;d1&quot;.</extracomment>
        <translation>%1 n’est pas la valeur de %2. Réessayez, ou choisissez son signe.</translation>
    </message>
    <message>
        <source>Right: %1. Now choose its sign.</source>
        <extracomment>%1 is the cross product with its value, as &quot;d1 = -17000&quot;.</extracomment>
        <translation>Juste&#xa0;: %1. Choisissez maintenant son signe.</translation>
    </message>
    <message>
        <source>Right: exact, x %1 and y %2.</source>
        <extracomment>The rectangle drawn is the bounding rectangle; %1 and %2 are its ranges, as &quot;100 to 200&quot;.</extracomment>
        <translation>Juste&#xa0;: exact, x %1 et y %2.</translation>
    </message>
</context>
<context>
    <name>StepExplanation</name>
    <message>
        <source>Step1: Checking if (p3-p1)x(p2-p1)*(p4-p1)x(p2-p1)&lt;=0 is true.</source>
        <extracomment>p1 to p4 are the segments&apos; ends, x the cross product, * times; keep the formula as it is. It fits the status line, 464 px wide: about 100 characters.</extracomment>
        <translation>Étape 1&#xa0;: on vérifie si (p3-p1)x(p2-p1)*(p4-p1)x(p2-p1)&lt;=0.</translation>
    </message>
    <message>
        <source>Step2: The first inequality is true. Checking if (p1-p3)x(p4-p3)*(p2-p3)x(p4-p3)&lt;=0 is true.</source>
        <extracomment>Keep the formula as it is. It fits the status line, 464 px wide: about 100 characters.</extracomment>
        <translation>Étape 2&#xa0;: la première inégalité est vraie. On vérifie si (p1-p3)x(p4-p3)*(p2-p3)x(p4-p3)&lt;=0.</translation>
    </message>
    <message>
        <source>Step2: The first inequality is not true. Segments are not crossing.</source>
        <extracomment>The status line is 464 px wide: about 100 characters.</extracomment>
        <translation>Étape 2&#xa0;: la première inégalité est fausse. Les segments ne se coupent pas.</translation>
    </message>
    <message>
        <source>Step3: Both of inequalities are true. Checking if rectangles are crossing.</source>
        <extracomment>The rectangles are the segments&apos; bounding rectangles. The status line is 464 px wide: about 100 characters.</extracomment>
        <translation>Étape 3&#xa0;: les deux inégalités sont vraies. On vérifie si les rectangles se chevauchent.</translation>
    </message>
    <message>
        <source>Step3: The second inequality is not true. Segments are not crossing.</source>
        <extracomment>The status line is 464 px wide: about 100 characters.</extracomment>
        <translation>Étape 3&#xa0;: la seconde inégalité est fausse. Les segments ne se coupent pas.</translation>
    </message>
    <message>
        <source>Step4: Rectangles are crossing.</source>
        <extracomment>The segments&apos; bounding rectangles overlap. The status line: about 100 characters.</extracomment>
        <translation>Étape 4&#xa0;: les rectangles se chevauchent.</translation>
    </message>
    <message>
        <source>Step4: Rectangles are not crossing. Segments are not crossing.</source>
        <extracomment>The status line is 464 px wide: about 100 characters.</extracomment>
        <translation>Étape 4&#xa0;: les rectangles ne se chevauchent pas. Les segments ne se coupent pas.</translation>
    </message>
    <message>
        <source>Step5: Rectangles are crossing, the first and second inequalities are true. Segments are crossing.</source>
        <extracomment>The status line is 464 px wide: about 100 characters.</extracomment>
        <translation>Étape 5&#xa0;: les rectangles se chevauchent, les deux inégalités sont vraies. Les segments se coupent.</translation>
    </message>
    <message>
        <source>Step waits at Step%1, which this pair does not reach: it fails the first inequality (d1 * d2 &gt; 0). Restart the explanation, or Clear, begins again at Step1.</source>
        <extracomment>The pair was replaced in the middle of an explanation by one that stops before that stage. %1 is the stage&apos;s number; keep the formula as it is.</extracomment>
        <translation>«&#xa0;Étape&#xa0;» attend à l’étape %1, que ce couple n’atteint pas&#xa0;: il ne vérifie pas la première inégalité (d1 * d2 &gt; 0). Recommencer l’explication, ou Effacer, repart de l’étape 1.</translation>
    </message>
    <message>
        <source>Step waits at Step%1, which this pair does not reach: it fails the second inequality (d3 * d4 &gt; 0). Restart the explanation, or Clear, begins again at Step1.</source>
        <extracomment>As above, for the second inequality.</extracomment>
        <translation>«&#xa0;Étape&#xa0;» attend à l’étape %1, que ce couple n’atteint pas&#xa0;: il ne vérifie pas la seconde inégalité (d3 * d4 &gt; 0). Recommencer l’explication, ou Effacer, repart de l’étape 1.</translation>
    </message>
    <message>
        <source>Step waits at Step%1, which this pair does not reach: it has rectangles that do not cross. Restart the explanation, or Clear, begins again at Step1.</source>
        <extracomment>As above, for a pair whose bounding rectangles do not overlap.</extracomment>
        <translation>«&#xa0;Étape&#xa0;» attend à l’étape %1, que ce couple n’atteint pas&#xa0;: ses rectangles ne se chevauchent pas. Recommencer l’explication, ou Effacer, repart de l’étape 1.</translation>
    </message>
</context>
<context>
    <name>StepNumbers</name>
    <message>
        <source>%1 &lt;= 0: holds</source>
        <extracomment>%1 is &quot;d1 * d2 = -119000000&quot;, a product of two cross products; keep &quot;&lt;= 0&quot;.</extracomment>
        <translation>%1 &lt;= 0&#xa0;: vraie</translation>
    </message>
    <message>
        <source>%1 &lt;= 0: does not hold</source>
        <translation>%1 &lt;= 0&#xa0;: fausse</translation>
    </message>
    <message>
        <source>first: x %1, y %2</source>
        <extracomment>The first segment&apos;s bounding rectangle: %1 its x range, %2 its y range, as &quot;100..200&quot;.</extracomment>
        <translation>premier&#xa0;: x %1, y %2</translation>
    </message>
    <message>
        <source>second: x %1, y %2</source>
        <extracomment>As above, for the second segment&apos;s rectangle.</extracomment>
        <translation>second&#xa0;: x %1, y %2</translation>
    </message>
    <message>
        <source>x ranges overlap, y ranges overlap</source>
        <extracomment>The two bounding rectangles&apos; x ranges and their y ranges.</extracomment>
        <translation>intervalles en x chevauchants, intervalles en y chevauchants</translation>
    </message>
    <message>
        <source>x ranges overlap, y ranges do not overlap</source>
        <translation>intervalles en x chevauchants, intervalles en y disjoints</translation>
    </message>
    <message>
        <source>x ranges do not overlap, y ranges overlap</source>
        <translation>intervalles en x disjoints, intervalles en y chevauchants</translation>
    </message>
    <message>
        <source>x ranges do not overlap, y ranges do not overlap</source>
        <translation>intervalles en x disjoints, intervalles en y disjoints</translation>
    </message>
    <message>
        <source>Decided by d1 * d2 &gt; 0: the segments do not cross.</source>
        <translation>Décidé par d1 * d2 &gt; 0&#xa0;: les segments ne se coupent pas.</translation>
    </message>
    <message>
        <source>Decided by d3 * d4 &gt; 0: the segments do not cross.</source>
        <translation>Décidé par d3 * d4 &gt; 0&#xa0;: les segments ne se coupent pas.</translation>
    </message>
    <message>
        <source>Decided by the rectangles, which do not cross: the segments do not cross.</source>
        <translation>Décidé par les rectangles, qui ne se chevauchent pas&#xa0;: les segments ne se coupent pas.</translation>
    </message>
    <message>
        <source>Decided by both inequalities and the rectangles: the segments cross.</source>
        <translation>Décidé par les deux inégalités et les rectangles&#xa0;: les segments se coupent.</translation>
    </message>
    <message>
        <source>Press Step to see the numbers of the test.</source>
        <translation>Appuyez sur Étape pour voir les nombres du test.</translation>
    </message>
    <message>
        <source>Press Step and answer its question to see the numbers of the test.</source>
        <translation>Appuyez sur Étape et répondez à sa question pour voir les nombres du test.</translation>
    </message>
    <message>
        <source>Click the ends still to place on the board: p2, then p3 and p4.</source>
        <extracomment>Point entry: p1 to p4 are the ends the board&apos;s clicks place.</extracomment>
        <translation>Cliquez sur la planche les extrémités restantes&#xa0;: p2, puis p3 et p4.</translation>
    </message>
    <message>
        <source>Click the ends still to place on the board: p3, then p4.</source>
        <translation>Cliquez sur la planche les extrémités restantes&#xa0;: p3, puis p4.</translation>
    </message>
    <message>
        <source>Click the end still to place on the board: p4.</source>
        <translation>Cliquez sur la planche l’extrémité restante&#xa0;: p4.</translation>
    </message>
    <message>
        <source>Define a pair first: type its ends and press Construct, press Random, or click four points on the board.</source>
        <translation>Définissez d’abord un couple&#xa0;: saisissez ses extrémités et appuyez sur Construire, appuyez sur Aléatoire ou cliquez sur quatre points sur la planche.</translation>
    </message>
</context>
<context>
    <name>StepPredictor</name>
    <message>
        <source>Right. %1</source>
        <translation>Juste. %1</translation>
    </message>
    <message>
        <source>Predict the step</source>
        <translation>Prédire l’étape</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Vantrel (by the Vantrel authors)</source>
        <extracomment>The main window&apos;s title: about 120 characters.</extracomment>
        <translation>Vantrel (par les auteurs de Vantrel)</translation>
    </message>
    <message>
        <source>Drawing board</source>
        <translation>Planche à dessin</translation>
    </message>
    <message>
        <source>Random</source>
        <extracomment>A button 105 px wide: about 20 characters.</extracomment>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>A button 105 px wide: about 20 characters.</extracomment>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>A button 105 px wide: about 20 characters.</extracomment>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>A button 105 px wide: about 20 characters.</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button 105 px wide: about 20 characters.</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Construct</source>
        <extracomment>A button 105 px wide: about 20 characters.</extracomment>
        <translation>Construire</translation>
    </message>
    <message>
        <source>x1, first segment</source>
        <translation>x1, premier segment</translation>
    </message>
    <message>
        <source>x2, first segment</source>
        <translation>x2, premier segment</translation>
    </message>
    <message>
        <source>y1, first segment</source>
        <translation>y1, premier segment</translation>
    </message>
    <message>
        <source>y2, first segment</source>
        <translation>y2, premier segment</translation>
    </message>
    <message>
        <source>x3, second segment</source>
        <translation>x3, second segment</translation>
    </message>
    <message>
        <source>x4, second segment</source>
        <translation>x4, second segment</translation>
    </message>
    <message>
        <source>y3, second segment</source>
        <translation>y3, second segment</translation>
    </message>
    <message>
        <source>y4, second segment</source>
        <translation>y4, second segment</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>here.</source>
        <extracomment>The link to the page on the algorithm, where the first line&apos;s sentence puts it: about 6 characters.</extracomment>
        <translation>ici.</translation>
    </message>
    <message>
        <source>You can use one of three methods to define coordinates of segments:</source>
        <extracomment>A line 402 px wide: about 90 characters.</extracomment>
        <translation>Un couple se définit de trois manières&#xa0;:</translation>
    </message>
    <message>
        <source>1. Press &quot;random&quot; to choose random coordinates; </source>
        <extracomment>A line 288 px wide: about 62 characters.</extracomment>
        <translation>1. Appuyez sur «&#xa0;Aléatoire&#xa0;» pour des coordonnées au hasard&#x202f;;</translation>
    </message>
    <message>
        <source>2. Set up coordinates of segments and press &quot;Construct&quot;;</source>
        <extracomment>A line 336 px wide: about 75 characters.</extracomment>
        <translation>2. Saisissez les coordonnées et appuyez sur «&#xa0;Construire&#xa0;»&#x202f;;</translation>
    </message>
    <message>
        <source>3. Set up four points by the way of pressing on special part of program`s window.</source>
        <extracomment>A line that ends at the window&apos;s edge: 425 px, about 95 characters.</extracomment>
        <translation>3. Cliquez quatre points sur la planche de la fenêtre.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A button 97 px wide: about 18 characters.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Vantrel %1, by the Vantrel authors</source>
        <extracomment>%1 is the program&apos;s version, as 1.1. A line 186 px wide: about 40 characters.</extracomment>
        <translation>Vantrel %1, par les auteurs de Vantrel</translation>
    </message>
    <message>
        <source>This viewer shows if segments are crossing or not. Description of the algorithm is %1</source>
        <extracomment>The first line of the help window; %1 is the link to the page on the algorithm, &quot;here.&quot;, placed where the language puts it. Up to the link 390 px, about 85 characters.</extracomment>
        <translation>Ce programme montre si des segments se coupent. L’algorithme est décrit %1</translation>
    </message>
</context>
<context>
    <name>TactileFigure</name>
    <message>
        <source>Vantrel figure for tactile printing</source>
        <translation>Figure Vantrel pour l’impression en relief</translation>
    </message>
    <message>
        <source>An empty board.</source>
        <translation>Une planche vide.</translation>
    </message>
</context>
<context>
    <name>TaskWindow</name>
    <message>
        <source>Do the step</source>
        <translation>Faire l’étape</translation>
    </message>
    <message>
        <source>Its value, if you have worked it out (Enter checks it):</source>
        <translation>Sa valeur, si vous l’avez calculée (Entrée la vérifie)&#xa0;:</translation>
    </message>
    <message>
        <source>Check the rectangle</source>
        <translation>Vérifier le rectangle</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Montre-moi</translation>
    </message>
    <message>
        <source>Step performs the stage too</source>
        <translation>Étape exécute aussi l’étape</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>Segments are crossing</source>
        <extracomment>The verdict, which a screen reader reads, in a label 200 px wide: about 45 characters.</extracomment>
        <translation>Les segments se coupent</translation>
    </message>
    <message>
        <source>Segments are not crossing</source>
        <translation>Les segments ne se coupent pas</translation>
    </message>
</context>
<context>
    <name>WindowCommands</name>
    <message>
        <source>Step</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Étape précédente</translation>
    </message>
    <message>
        <source>Restart the explanation</source>
        <translation>Recommencer l’explication</translation>
    </message>
    <message>
        <source>Open a lesson...</source>
        <translation>Ouvrir une leçon...</translation>
    </message>
    <message>
        <source>Next pair</source>
        <translation>Couple suivant</translation>
    </message>
    <message>
        <source>Previous pair</source>
        <translation>Couple précédent</translation>
    </message>
    <message>
        <source>Names and vectors</source>
        <translation>Noms et vecteurs</translation>
    </message>
    <message>
        <source>Numbers of the test</source>
        <translation>Nombres du test</translation>
    </message>
    <message>
        <source>Move the ends</source>
        <translation>Déplacer les extrémités</translation>
    </message>
    <message>
        <source>Predict each step</source>
        <translation>Prédire chaque étape</translation>
    </message>
    <message>
        <source>Presentation view</source>
        <translation>Vue de présentation</translation>
    </message>
    <message>
        <source>Paste a pair</source>
        <translation>Coller un couple</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Save the figure...</source>
        <translation>Enregistrer la figure...</translation>
    </message>
    <message>
        <source>Save for tactile printing...</source>
        <translation>Enregistrer pour l’impression en relief...</translation>
    </message>
    <message>
        <source>Save all stages...</source>
        <translation>Enregistrer toutes les étapes...</translation>
    </message>
    <message>
        <source>Save the lesson...</source>
        <translation>Enregistrer la leçon...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>The next stage of the test; %1 steps back</source>
        <translation>L’étape suivante du test&#x202f;; %1 revient en arrière</translation>
    </message>
    <message>
        <source>Draw the typed pair; %1 pastes a pair</source>
        <translation>Tracer le couple saisi&#x202f;; %1 colle un couple</translation>
    </message>
    <message>
        <source>Open the help window (%1)</source>
        <translation>Ouvrir la fenêtre d’aide (%1)</translation>
    </message>
    <message>
        <source>End the program (%1)</source>
        <translation>Quitter le programme (%1)</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Exemples</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Do each step yourself</source>
        <translation>Faire chaque étape soi-même</translation>
    </message>
    <message>
        <source>Check the challenge</source>
        <translation>Vérifier le défi</translation>
    </message>
    <message>
        <source>Challenges</source>
        <translation>Défis</translation>
    </message>
    <message>
        <source>Undo the pair</source>
        <translation>Annuler le couple</translation>
    </message>
    <message>
        <source>Redo the pair</source>
        <translation>Rétablir le couple</translation>
    </message>
    <message>
        <source>Results...</source>
        <translation>Résultats...</translation>
    </message>
    <message>
        <source>Save the results...</source>
        <translation>Enregistrer les résultats...</translation>
    </message>
    <message>
        <source>Introduction to the test</source>
        <translation>Introduction au test</translation>
    </message>
</context>
</TS>
