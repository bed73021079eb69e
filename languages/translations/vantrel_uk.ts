<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>AccessibleMenu</name>
    <message>
        <source>not checked</source>
        <translation>не позначено</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>Board cleared. Type a pair into the fields and press Construct, or press Random, or click four points on the board.</source>
        <translation>Дошку очищено. Введіть пару в поля й натисніть «Побудувати», натисніть «Випадково» або клацніть чотири точки на дошці.</translation>
    </message>
    <message>
        <source>Stepped back: Step%1 comes next.</source>
        <translation>Крок назад: далі — крок %1.</translation>
    </message>
    <message>
        <source>Stepped back to Step %1. %2</source>
        <translation>Назад до кроку %1. %2</translation>
    </message>
    <message>
        <source>Explanation restarted: Step1 comes next.</source>
        <translation>Пояснення почато знову: далі — крок 1.</translation>
    </message>
    <message>
        <source>Names and vectors shown.</source>
        <translation>Назви й вектори показано.</translation>
    </message>
    <message>
        <source>Names and vectors hidden.</source>
        <translation>Назви й вектори приховано.</translation>
    </message>
    <message>
        <source>Moving the ends: drag an end on the board, or on the board choose one with 1 to 4 and move it with the arrow keys, with Shift by ten.</source>
        <translation>Переміщення кінців: перетягніть кінець на дошці або виберіть його клавішами 1–4 і рухайте стрілками, з Shift — по десять.</translation>
    </message>
    <message>
        <source>Moving the ends off.</source>
        <translation>Переміщення кінців вимкнено.</translation>
    </message>
    <message>
        <source>p%1 chosen, at x %2, y %3.</source>
        <translation>Вибрано p%1, x %2, y %3.</translation>
    </message>
    <message>
        <source>Predicting each step: Step asks first what the stage will tell.</source>
        <translation>Передбачення кроків: «Крок» спершу питає, що покаже етап.</translation>
    </message>
    <message>
        <source>Predicting off.</source>
        <translation>Передбачення вимкнено.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>An answer after its question, said with its key: %1 the key, %2 the answer.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Saved to %1.</source>
        <translation>Збережено в %1.</translation>
    </message>
    <message>
        <source>the board cleared for four clicks</source>
        <extracomment>What undo or redo shows again: a pair, as &quot;first segment from 100, 100 to 200, 200; second segment from ...&quot;, or the board cleared.</extracomment>
        <translation>дошку очищено для чотирьох клацань</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <translation>Скасовано: %1.</translation>
    </message>
    <message>
        <source>Redone: %1.</source>
        <translation>Повернуто: %1.</translation>
    </message>
    <message>
        <source>Lesson: %1. %2</source>
        <extracomment>A lesson opened: %1 is its title, %2 its first pair with its place.</extracomment>
        <translation>Урок: %1. %2</translation>
    </message>
    <message>
        <source>The explanation is complete: %1 restarts it.</source>
        <extracomment>Step pressed at a conclusion: %1 is the key of Restart the explanation, as &quot;Home&quot;.</extracomment>
        <translation>Пояснення завершено: %1 починає його знову.</translation>
    </message>
    <message>
        <source>This is the last pair of the lesson.</source>
        <translation>Це остання пара уроку.</translation>
    </message>
    <message>
        <source>This is the first pair of the lesson.</source>
        <translation>Це перша пара уроку.</translation>
    </message>
    <message>
        <source>The fields do not show the pair on the board: Construct would draw theirs instead.</source>
        <translation>Поля показують не ту пару, що на дошці: «Побудувати» намалює замість неї пару з полів.</translation>
    </message>
    <message>
        <source>Vantrel shows whether two segments cross and explains the test step by step. Press Random, or type a pair and press Construct, then press Step. Shift+F10 opens the menu with every command and its key; Shift+F1 opens an introduction to the test.</source>
        <translation>Vantrel показує, чи перетинаються два відрізки, і крок за кроком пояснює перевірку. Натисніть «Випадково» або введіть пару й натисніть «Побудувати», потім натисніть «Крок». Shift+F10 відкриває меню з усіма командами та їхніми клавішами; Shift+F1 відкриває вступ до перевірки.</translation>
    </message>
</context>
<context>
    <name>BoardExchange</name>
    <message>
        <source>Paste a pair</source>
        <translation>Вставити пару</translation>
    </message>
    <message>
        <source>Nothing was pasted. %1</source>
        <extracomment>%1 says why, as &quot;Found 3 numbers; a pair takes eight, ...&quot;.</extracomment>
        <translation>Нічого не вставлено. %1</translation>
    </message>
    <message>
        <source>Save the figure</source>
        <translation>Зберегти рисунок</translation>
    </message>
</context>
<context>
    <name>ChallengeChecker</name>
    <message>
        <source>Check the pair</source>
        <extracomment>The one answer of the challenge window, on its button.</extracomment>
        <translation>Перевірити пару</translation>
    </message>
    <message>
        <source>No pair is shown yet: define one, then check it.</source>
        <translation>Пару ще не показано: задайте її, потім перевірте.</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>Завдання</translation>
    </message>
</context>
<context>
    <name>Challenges</name>
    <message>
        <source>The first inequality rules the crossing out: %1</source>
        <extracomment>%1 is the first inequality&apos;s reason, as &quot;d1 = 5 and d2 = 7 have the same sign: p3 and p4 lie on the same side of the line through p1 and p2.&quot;</extracomment>
        <translation>Перша нерівність виключає перетин: %1</translation>
    </message>
    <message>
        <source>The second inequality rules the crossing out: %1</source>
        <translation>Друга нерівність виключає перетин: %1</translation>
    </message>
    <message>
        <source>The segments meet. %1</source>
        <extracomment>%1 is &quot;Both inequalities hold and the bounding rectangles overlap.&quot;</extracomment>
        <translation>Відрізки мають спільну точку. %1</translation>
    </message>
    <message>
        <source>The segments do not lie on one line: %1 is not 0.</source>
        <extracomment>%1 is a cross product that is not 0, as &quot;d1 = -17000&quot;.</extracomment>
        <translation>Відрізки не лежать на одній прямій: %1 не дорівнює 0.</translation>
    </message>
    <message>
        <source>The segments lie on one line: d1 to d4 are all 0.</source>
        <translation>Відрізки лежать на одній прямій: усі d1–d4 дорівнюють 0.</translation>
    </message>
    <message>
        <source>The first inequality holds: %1</source>
        <extracomment>%1 is why, as &quot;d1 = -17000 and d2 = 7000 have opposite signs: ...&quot;</extracomment>
        <translation>Перша нерівність правильна: %1</translation>
    </message>
    <message>
        <source>The second inequality holds: %1</source>
        <translation>Друга нерівність правильна: %1</translation>
    </message>
    <message>
        <source>The segments meet, but not at an end of both.</source>
        <translation>Відрізки мають спільну точку, але це не спільний кінець.</translation>
    </message>
    <message>
        <source>The segments lie on one line and share more than an end.</source>
        <translation>Відрізки лежать на одній прямій, і спільного в них більше, ніж один кінець.</translation>
    </message>
    <message>
        <source>The segments meet at an end of both: they touch, they make no T.</source>
        <translation>Відрізки сходяться в спільному кінці: вони торкаються й не утворюють літеру Т.</translation>
    </message>
    <message>
        <source>None of d1 to d4 is 0: no end lies on the other segment, the segments cross inside both.</source>
        <translation>Жодне з d1–d4 не дорівнює 0: жоден кінець не лежить на іншому відрізку, відрізки перетинаються всередині обох.</translation>
    </message>
    <message>
        <source>The segments lie on one line but share only a point.</source>
        <translation>Відрізки лежать на одній прямій, але мають лише одну спільну точку.</translation>
    </message>
    <message>
        <source>(p2-p1)x(p4-p3) = %1 is not 0: the segments are not parallel.</source>
        <extracomment>%1 is the cross product of the two segments&apos; directions; keep the formula.</extracomment>
        <translation>(p2-p1)x(p4-p3) = %1 не дорівнює 0: відрізки не паралельні.</translation>
    </message>
    <message>
        <source>A pair whose segments cross</source>
        <extracomment>A challenge, in the Challenges menu: the learner builds such a pair.</extracomment>
        <translation>Пара відрізків, що перетинаються</translation>
    </message>
    <message>
        <source>A pair that the first inequality rules out</source>
        <translation>Пара, яку виключає перша нерівність</translation>
    </message>
    <message>
        <source>Both inequalities hold but the segments do not cross</source>
        <translation>Обидві нерівності правильні, але відрізки не перетинаються</translation>
    </message>
    <message>
        <source>Only the second inequality rules the crossing out</source>
        <translation>Перетин виключає лише друга нерівність</translation>
    </message>
    <message>
        <source>Touching at an end</source>
        <translation>Торкаються кінцем</translation>
    </message>
    <message>
        <source>A T: one end on the other segment</source>
        <translation>Літера Т: кінець на іншому відрізку</translation>
    </message>
    <message>
        <source>Collinear and overlapping</source>
        <translation>На одній прямій, перекриваються</translation>
    </message>
    <message>
        <source>Collinear and apart</source>
        <translation>На одній прямій, окремо</translation>
    </message>
    <message>
        <source>Parallel and apart</source>
        <translation>Паралельні, окремо</translation>
    </message>
    <message>
        <source>Met: this pair is an answer to &quot;%1&quot;.</source>
        <extracomment>A check of the pair built; %1 is the challenge, as &quot;Touching at an end&quot;.</extracomment>
        <translation>Виконано: ця пара відповідає завданню «%1».</translation>
    </message>
    <message>
        <source>Not yet. %1</source>
        <extracomment>%1 is what the test says of the pair, in its numbers.</extracomment>
        <translation>Ще ні. %1</translation>
    </message>
    <message>
        <source>The rectangles do not overlap. %1</source>
        <extracomment>%1 is &quot;The rectangles&apos; ranges: x 100 to 200 and 300 to 400 do not overlap, ...&quot;.</extracomment>
        <translation>Прямокутники не перекриваються. %1</translation>
    </message>
    <message>
        <source>A segment whose ends coincide has no direction: it cannot be parallel.</source>
        <translation>Відрізок зі збіжними кінцями не має напрямку: він не може бути паралельним.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Qt&apos;s own options, taken by Qt as by any Qt program:</source>
        <translation>Власні параметри Qt, які Qt приймає, як у будь-якій програмі Qt:</translation>
    </message>
    <message>
        <source>Shows whether two line segments cross and explains the cross-product test step by step.</source>
        <extracomment>The first line of vantrel --help.</extracomment>
        <translation>Показує, чи перетинаються два відрізки, і крок за кроком пояснює перевірку через векторний добуток.</translation>
    </message>
    <message>
        <source>Start with this pair in the coordinate fields, drawn as Construct draws it; each x from %1 to %2, each y from %1 to %3.</source>
        <extracomment>vantrel --help: %1 is the lowest coordinate, %2 the highest x, %3 the highest y.</extracomment>
        <translation>Почати з цієї пари в полях координат, побудованої як кнопкою «Побудувати»; кожен x від %1 до %2, кожен y від %1 до %3.</translation>
    </message>
    <message>
        <source>Start with this lesson, a text file of pairs, one a line, at its first pair.</source>
        <translation>Почати з цього уроку, текстового файлу з парами по одній у рядку, з його першої пари.</translation>
    </message>
    <message>
        <source>--summary takes the results files to sum.</source>
        <translation>--summary очікує файли результатів, які треба додати.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>vantrel --summary: %1 is a file&apos;s name, %2 why it could not be read.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <extracomment>vantrel --summary: %1 is a file&apos;s name, %2 a line&apos;s number, %3 what is wrong.</extracomment>
        <translation>%1, рядок %2: %3</translation>
    </message>
    <message>
        <source>Print, without a window, the results files given summed: each part of the test right of asked, and the pairs most often wrong.</source>
        <extracomment>vantrel --help: the option that sums a class&apos;s results files, given after it.</extracomment>
        <translation>Виводить без вікна суму вказаних файлів результатів: кожну частину перевірки, правильно із заданих, і пари, на яких найчастіше помилялися.</translation>
    </message>
</context>
<context>
    <name>EndMoves</name>
    <message>
        <source>%1 at x %2, y %3.</source>
        <extracomment>Said as an end is moved: %1 is its name, as p3, %2 its x and %3 its y.</extracomment>
        <translation>%1: x %2, y %3.</translation>
    </message>
</context>
<context>
    <name>EnlargedBoard</name>
    <message>
        <source>Board</source>
        <translation>Дошка</translation>
    </message>
</context>
<context>
    <name>ExamplePairs</name>
    <message>
        <source>Crossing</source>
        <translation>Перетинаються</translation>
    </message>
    <message>
        <source>Apart</source>
        <translation>Окремо</translation>
    </message>
    <message>
        <source>Apart, across the first&apos;s line</source>
        <extracomment>An example&apos;s name: the segments lie apart, though the second crosses the line through the first (beyond the first segment&apos;s ends).</extracomment>
        <translation>Окремо, другий перетинає пряму першого</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>Паралельні</translation>
    </message>
    <message>
        <source>Touching at an end</source>
        <translation>Торкаються кінцем</translation>
    </message>
    <message>
        <source>One end on the other segment (a T)</source>
        <translation>Кінець на іншому відрізку (літера Т)</translation>
    </message>
    <message>
        <source>Collinear and overlapping</source>
        <translation>На одній прямій, перекриваються</translation>
    </message>
    <message>
        <source>Collinear and apart</source>
        <translation>На одній прямій, окремо</translation>
    </message>
</context>
<context>
    <name>FigureCaption</name>
    <message>
        <source>Vantrel figure</source>
        <extracomment>A saved figure&apos;s title when its pair has no name.</extracomment>
        <translation>Рисунок Vantrel</translation>
    </message>
    <message>
        <source>%1, before Step 1</source>
        <extracomment>A saved figure&apos;s title: %1 is the pair&apos;s name, as &quot;Crossing&quot;.</extracomment>
        <translation>%1, до кроку 1</translation>
    </message>
    <message>
        <source>%1, after Step %2</source>
        <extracomment>As above; %2 is the number of the last Step shown.</extracomment>
        <translation>%1, після кроку %2</translation>
    </message>
</context>
<context>
    <name>FigureFile</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Зображення PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing, sharp at any size (*.svg)</source>
        <translation>Рисунок SVG, чіткий у будь-якому розмірі (*.svg)</translation>
    </message>
    <message>
        <source>The figure could not be saved as %1: %2.</source>
        <translation>Не вдалося зберегти рисунок як %1: %2.</translation>
    </message>
    <message>
        <source>Save the figure</source>
        <translation>Зберегти рисунок</translation>
    </message>
    <message>
        <source>Save for tactile printing</source>
        <translation>Зберегти для рельєфного друку</translation>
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
        <translation>від %1 до %2</translation>
    </message>
    <message>
        <source>%1 and %2 both lie on the line through %3 and %4.</source>
        <extracomment>%1 to %4 are ends of the segments, as p3 and p4, p1 and p2.</extracomment>
        <translation>%1 і %2 обидва лежать на прямій через %3 і %4.</translation>
    </message>
    <message>
        <source>%1 lies on the line through %2 and %3.</source>
        <extracomment>%1 to %3 are ends of the segments, as p3, p1 and p2.</extracomment>
        <translation>%1 лежить на прямій через %2 і %3.</translation>
    </message>
    <message>
        <source>%1 and %2 lie on opposite sides of the line through %3 and %4.</source>
        <translation>%1 і %2 лежать по різні боки прямої через %3 і %4.</translation>
    </message>
    <message>
        <source>%1 and %2 lie on the same side of the line through %3 and %4.</source>
        <translation>%1 і %2 лежать по один бік прямої через %3 і %4.</translation>
    </message>
    <message>
        <source>p1, first segment&apos;s first end, %1</source>
        <extracomment>The figure&apos;s parts, as a screen reader names them; %1 is the point, as &quot;x 100, y 120&quot;.</extracomment>
        <translation>p1, перший кінець першого відрізка, %1</translation>
    </message>
    <message>
        <source>p2, first segment&apos;s second end, %1</source>
        <translation>p2, другий кінець першого відрізка, %1</translation>
    </message>
    <message>
        <source>p3, second segment&apos;s first end, %1</source>
        <translation>p3, перший кінець другого відрізка, %1</translation>
    </message>
    <message>
        <source>p4, second segment&apos;s second end, %1</source>
        <translation>p4, другий кінець другого відрізка, %1</translation>
    </message>
    <message>
        <source>first segment, from p1 to p2</source>
        <translation>перший відрізок, від p1 до p2</translation>
    </message>
    <message>
        <source>second segment, from p3 to p4</source>
        <translation>другий відрізок, від p3 до p4</translation>
    </message>
    <message>
        <source>Two segments: the first from %1 to %2, the second from %3 to %4.</source>
        <extracomment>%1 to %4 are the points, as &quot;x 100, y 120&quot;.</extracomment>
        <translation>Два відрізки: перший від %1 до %2, другий від %3 до %4.</translation>
    </message>
    <message>
        <source>first segment&apos;s bounding rectangle, x %1, y %2</source>
        <extracomment>%1 is the x range, %2 the y range, as &quot;100 to 200&quot;.</extracomment>
        <translation>обмежувальний прямокутник першого відрізка, x %1, y %2</translation>
    </message>
    <message>
        <source>second segment&apos;s bounding rectangle, x %1, y %2</source>
        <translation>обмежувальний прямокутник другого відрізка, x %1, y %2</translation>
    </message>
    <message>
        <source>The bounding rectangles overlap.</source>
        <translation>Обмежувальні прямокутники перекриваються.</translation>
    </message>
    <message>
        <source>The bounding rectangles do not overlap.</source>
        <translation>Обмежувальні прямокутники не перекриваються.</translation>
    </message>
    <message>
        <source>The segments cross.</source>
        <translation>Відрізки перетинаються.</translation>
    </message>
    <message>
        <source>The segments do not cross.</source>
        <translation>Відрізки не перетинаються.</translation>
    </message>
</context>
<context>
    <name>FigureSaves</name>
    <message>
        <source>Lesson: %1. %2</source>
        <extracomment>A saved figure&apos;s description: %1 is the lesson&apos;s title, %2 what the figure shows.</extracomment>
        <translation>Урок: %1. %2</translation>
    </message>
</context>
<context>
    <name>IntroductionWindow</name>
    <message>
        <source>Introduction to the test</source>
        <translation>Вступ до перевірки</translation>
    </message>
    <message>
        <source>The cross product</source>
        <translation>Векторний добуток</translation>
    </message>
    <message>
        <source>Two vectors (a, b) and (c, d) have the cross product a times d minus b times c, a single number. For (-50, 120) and (100, 100) it is -50 times 100 minus 120 times 100, which is -17000.</source>
        <translation>Векторний добуток векторів (a, b) і (c, d) — це одне число: a помножити на d мінус b помножити на c. Для (-50, 120) і (100, 100) він дорівнює -50 помножити на 100 мінус 120 помножити на 100, тобто -17000.</translation>
    </message>
    <message>
        <source>Which side of a line</source>
        <translation>По який бік прямої</translation>
    </message>
    <message>
        <source>The cross product d1 of p3 minus p1 and p2 minus p1 tells where p3 lies against the line through p1 and p2: on one side when it is positive, on the other side when it is negative, and on the line itself when it is zero.</source>
        <translation>Векторний добуток d1 векторів p3 мінус p1 і p2 мінус p1 показує, де лежить p3 відносно прямої через p1 і p2: по один бік, якщо він додатний, по інший, якщо від’ємний, і на самій прямій, якщо він дорівнює нулю.</translation>
    </message>
    <message>
        <source>On the board x grows to the right and y grows downwards, as on a screen: 0, 0 is the top left corner. So the sides are mirrored against a drawing whose y grows upwards; the test compares only signs, and it does not matter.</source>
        <translation>На дошці x зростає праворуч, а y — донизу, як на екрані: 0, 0 — лівий верхній кут. Тому сторони віддзеркалені порівняно з кресленням, де y зростає догори; перевірка порівнює лише знаки, і це нічого не змінює.</translation>
    </message>
    <message>
        <source>The stages</source>
        <translation>Кроки</translation>
    </message>
    <message>
        <source>Step 1 works out d1 and d2, for p3 and p4 against the line through p1 and p2. Step 2 tells whether the first inequality holds: d1 times d2 is at most zero when p3 and p4 lie on different sides of that line or on it. It then works out d3 and d4, for p1 and p2 against the line through p3 and p4. Step 3 tells whether the second inequality holds. Step 4 compares the two segments&apos; bounding rectangles, and Step 5 gives the verdict. A stage whose inequality fails ends the test: the segments do not cross.</source>
        <translation>Крок 1 обчислює d1 і d2 — для p3 і p4 відносно прямої через p1 і p2. Крок 2 повідомляє, чи правильна перша нерівність: d1 помножити на d2 не більше нуля, коли p3 і p4 лежать по різні боки цієї прямої або на ній. Потім він обчислює d3 і d4 — для p1 і p2 відносно прямої через p3 і p4. Крок 3 повідомляє, чи правильна друга нерівність. Крок 4 порівнює обмежувальні прямокутники двох відрізків, а крок 5 дає відповідь. Крок, на якому нерівність неправильна, завершує перевірку: відрізки не перетинаються.</translation>
    </message>
    <message>
        <source>Why the rectangles: when all four points lie on one line, every cross product is zero and both inequalities hold, whether the segments overlap or lie apart. Only the rectangles tell these cases apart: the segments cross when both inequalities hold and the rectangles overlap.</source>
        <translation>Навіщо прямокутники: коли всі чотири точки лежать на одній прямій, кожен векторний добуток дорівнює нулю й обидві нерівності правильні — перекриваються відрізки чи лежать окремо. Розрізняють ці випадки лише прямокутники: відрізки перетинаються, коли обидві нерівності правильні й прямокутники перекриваються.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавіші</translation>
    </message>
    <message>
        <source>Step: %1. Step back: %2. Restart the explanation: %3. The numbers of the test: %4. Names and vectors: %5. Shift+F10 opens the window&apos;s menu with every command and its key.</source>
        <translation>Крок: %1. Крок назад: %2. Почати пояснення знову: %3. Числа перевірки: %4. Назви й вектори: %5. Shift+F10 відкриває меню вікна з усіма командами та їхніми клавішами.</translation>
    </message>
    <message>
        <source>Move the ends (%1): on the board, 1 to 4 choose an end and the arrow keys move it, with Shift by ten.</source>
        <translation>Переміщати кінці (%1): на дошці клавіші 1–4 вибирають кінець, а стрілки рухають його, із Shift — на десять.</translation>
    </message>
    <message>
        <source>Predict each step (%1) and Do each step yourself (%2): Step asks first, and 1, 2 and 3 answer; in a task Enter checks a typed value or a drawn rectangle. Escape goes back to the main window.</source>
        <translation>Передбачати кроки (%1) і Виконувати кроки самостійно (%2): «Крок» спершу ставить запитання, а 1, 2 і 3 відповідають на нього; у завданні Enter перевіряє введене значення або намальований прямокутник. Esc повертає до головного вікна.</translation>
    </message>
    <message>
        <source>Check the challenge chosen in the menu: %1. Presentation view: %2. A lesson&apos;s next and previous pair: %3 and %4. Undo the pair: %5.</source>
        <translation>Перевірити завдання, вибране в меню: %1. Режим показу: %2. Наступна й попередня пара уроку: %3 і %4. Скасувати пару: %5.</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source># A Vantrel lesson: a pair a line, x1 y1 x2 y2 x3 y3 x4 y4 and its name.</source>
        <extracomment>The first line of a lesson file saved from pairs of the session&apos;s own; it must begin with #.</extracomment>
        <translation># Урок Vantrel: по парі в рядку, x1 y1 x2 y2 x3 y3 x4 y4 та її назва.</translation>
    </message>
    <message>
        <source>It is larger than a lesson can be (%1 KiB).</source>
        <extracomment>Why a file is not opened as a lesson; %1 is the largest size, in KiB.</extracomment>
        <translation>Файл більший, ніж може бути урок (%1 КіБ).</translation>
    </message>
    <message>
        <source>It is not a text file in UTF-8.</source>
        <extracomment>Why a file is not opened as a lesson.</extracomment>
        <translation>Це не текстовий файл в UTF-8.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A pair&apos;s place in a lesson, as &quot;3 of 8&quot;.</extracomment>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>%1 of %2: %3</source>
        <extracomment>As above, with the pair&apos;s name: &quot;3 of 8: the T&quot;.</extracomment>
        <translation>%1 з %2: %3</translation>
    </message>
</context>
<context>
    <name>LessonFiles</name>
    <message>
        <source>Lessons (*.txt *.csv *.tsv)</source>
        <translation>Уроки (*.txt *.csv *.tsv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Open a lesson</source>
        <translation>Відкрити урок</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>Не вдалося відкрити %1: %2.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>це тека</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>Не вдалося прочитати %1: %2.</translation>
    </message>
    <message>
        <source>%1 is no lesson. %2</source>
        <translation>%1 — не урок. %2</translation>
    </message>
    <message>
        <source>%1 gives no pair, so no lesson was opened.</source>
        <translation>У %1 немає жодної пари, урок не відкрито.</translation>
    </message>
    <message numerus="yes">
        <source>Of %1, %n pairs are open; these lines give none:</source>
        <extracomment>%1 is the file&apos;s name; %n the number of pairs opened.</extracomment>
        <translation>
            <numerusform>З %1 відкрито %n пару; ці рядки не дають пари:</numerusform>
            <numerusform>З %1 відкрито %n пари; ці рядки не дають пари:</numerusform>
            <numerusform>З %1 відкрито %n пар; ці рядки не дають пари:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The pasted text gives %n pairs, one a line.</source>
        <translation>
            <numerusform>Вставлений текст дає %n пару, по одній у рядку.</numerusform>
            <numerusform>Вставлений текст дає %n пари, по одній у рядку.</numerusform>
            <numerusform>Вставлений текст дає %n пар, по одній у рядку.</numerusform>
        </translation>
    </message>
    <message>
        <source>These lines give none:</source>
        <translation>Ці рядки не дають пари:</translation>
    </message>
    <message>
        <source>Paste a lesson</source>
        <translation>Вставити урок</translation>
    </message>
    <message>
        <source>Open as a lesson</source>
        <translation>Відкрити як урок</translation>
    </message>
    <message>
        <source>Save the lesson</source>
        <translation>Зберегти урок</translation>
    </message>
    <message>
        <source>The lesson could not be saved as %1: %2.</source>
        <translation>Не вдалося зберегти урок як %1: %2.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Рядок %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>And %n more lines.</source>
        <extracomment>After the first lines that give no pair: how many more there are.</extracomment>
        <translation>
            <numerusform>І ще %n рядок.</numerusform>
            <numerusform>І ще %n рядки.</numerusform>
            <numerusform>І ще %n рядків.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs that the class added to this lesson are not saved. Save the lesson before another one is opened?</source>
        <extracomment>Asked before another lesson is opened; the buttons are Save, Discard and Cancel.</extracomment>
        <translation>
            <numerusform>%n пару, додану класом до цього уроку, не збережено. Зберегти урок, перш ніж відкрити інший?</numerusform>
            <numerusform>%n пари, додані класом до цього уроку, не збережено. Зберегти урок, перш ніж відкрити інший?</numerusform>
            <numerusform>%n пар, доданих класом до цього уроку, не збережено. Зберегти урок, перш ніж відкрити інший?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LessonSettings</name>
    <message>
        <source>&quot;%1&quot; is not a mode; the modes are names, numbers, predict, do and presentation.</source>
        <extracomment>A lesson&apos;s line of modes names one that is none; keep the words of the modes as they are: a lesson file says them in English in every language.</extracomment>
        <translation>«%1» — не режим; режими: names, numbers, predict, do і presentation.</translation>
    </message>
    <message>
        <source>predict and do are one at a time: name one of them.</source>
        <translation>predict і do вмикаються по одному: назвіть один із них.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a challenge; the challenges are crossing, first-rules-out, both-hold-apart, only-second-rules-out, touching, t, collinear-overlapping, collinear-apart and parallel-apart.</source>
        <extracomment>Keep the challenges&apos; words as they are: a lesson file says them in English.</extracomment>
        <translation>«%1» — не завдання; завдання: crossing, first-rules-out, both-hold-apart, only-second-rules-out, touching, t, collinear-overlapping, collinear-apart і parallel-apart.</translation>
    </message>
    <message>
        <source>A lesson sets one challenge; this is a second.</source>
        <translation>Урок задає одне завдання; це вже друге.</translation>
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
        <translation>Пояснення повернулося назад: далі — крок %1.</translation>
    </message>
</context>
<context>
    <name>NumbersWindow</name>
    <message>
        <source>Numbers of the test</source>
        <translation>Числа перевірки</translation>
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
        <translation>перший відрізок від %1 до %2; другий відрізок від %3 до %4</translation>
    </message>
</context>
<context>
    <name>PairText</name>
    <message>
        <source>a no-break space</source>
        <translation>нерозривний пробіл</translation>
    </message>
    <message>
        <source>a figure space</source>
        <translation>цифровий пробіл</translation>
    </message>
    <message>
        <source>a thin space</source>
        <translation>тонкий пробіл</translation>
    </message>
    <message>
        <source>a zero-width space</source>
        <translation>пробіл нульової ширини</translation>
    </message>
    <message>
        <source>a narrow no-break space</source>
        <translation>вузький нерозривний пробіл</translation>
    </message>
    <message>
        <source>a zero-width no-break space</source>
        <translation>нерозривний пробіл нульової ширини</translation>
    </message>
    <message>
        <source>a minus sign, not a hyphen</source>
        <translation>знак мінуса, а не дефіс</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number (it holds %2); a pair takes eight whole numbers, in the order x1 y1 x2 y2 x3 y3 x4 y4.</source>
        <extracomment>A paste&apos;s problem. %1 is the word as pasted, %2 a character&apos;s code, as U+00A0.</extracomment>
        <translation>«%1» — не ціле число (у ньому %2); пара — це вісім цілих чисел у порядку x1 y1 x2 y2 x3 y3 x4 y4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number (it holds %2, %3); a pair takes eight whole numbers, in the order x1 y1 x2 y2 x3 y3 x4 y4.</source>
        <extracomment>As above; %3 is the character&apos;s name, as &quot;a no-break space&quot;.</extracomment>
        <translation>«%1» — не ціле число (у ньому %2, %3); пара — це вісім цілих чисел у порядку x1 y1 x2 y2 x3 y3 x4 y4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number; a pair takes eight whole numbers, in the order x1 y1 x2 y2 x3 y3 x4 y4.</source>
        <extracomment>A paste&apos;s problem; %1 is the word as pasted.</extracomment>
        <translation>«%1» — не ціле число; пара — це вісім цілих чисел у порядку x1 y1 x2 y2 x3 y3 x4 y4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; looks like a number with a decimal comma; a pair takes eight whole numbers, in the order x1 y1 x2 y2 x3 y3 x4 y4.</source>
        <extracomment>A paste&apos;s problem; %1 is the spreadsheet&apos;s cell, as &quot;1,5&quot;.</extracomment>
        <translation>«%1» схоже на число з десятковою комою; пара — це вісім цілих чисел у порядку x1 y1 x2 y2 x3 y3 x4 y4.</translation>
    </message>
    <message>
        <source>%1 is %2, outside its range %3 to %4.</source>
        <extracomment>A paste&apos;s problem: %1 is a coordinate&apos;s name, as x1, %2 its number as pasted, %3 and %4 the lowest and highest its field takes.</extracomment>
        <translation>%1 дорівнює %2, поза своїм діапазоном від %3 до %4.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n numbers; a pair takes eight, in the order x1 y1 x2 y2 x3 y3 x4 y4.</source>
        <extracomment>A paste&apos;s problem: how many numbers it found.</extracomment>
        <translation>
            <numerusform>Знайдено %n число; пара — це вісім чисел у порядку x1 y1 x2 y2 x3 y3 x4 y4.</numerusform>
            <numerusform>Знайдено %n числа; пара — це вісім чисел у порядку x1 y1 x2 y2 x3 y3 x4 y4.</numerusform>
            <numerusform>Знайдено %n чисел; пара — це вісім чисел у порядку x1 y1 x2 y2 x3 y3 x4 y4.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Predictions</name>
    <message>
        <source>%1 and %2 have opposite signs: %3</source>
        <extracomment>Why the answer is right: %1 and %2 are cross products, as &quot;d1 = -17000&quot;; %3 says where the ends lie, as &quot;p3 and p4 lie on opposite sides of the line through p1 and p2.&quot;</extracomment>
        <translation>%1 і %2 різних знаків: %3</translation>
    </message>
    <message>
        <source>%1 and %2 have the same sign: %3</source>
        <translation>%1 і %2 одного знака: %3</translation>
    </message>
    <message>
        <source>%1 and %2 include 0: %3</source>
        <translation>Серед %1 і %2 є 0: %3</translation>
    </message>
    <message>
        <source>x %1 and %2 overlap</source>
        <extracomment>The rectangles&apos; x ranges, as &quot;100 to 200&quot; each, then their y ranges.</extracomment>
        <translation>за x %1 і %2 перекриваються</translation>
    </message>
    <message>
        <source>x %1 and %2 do not overlap</source>
        <translation>за x %1 і %2 не перекриваються</translation>
    </message>
    <message>
        <source>y %1 and %2 overlap</source>
        <translation>за y %1 і %2 перекриваються</translation>
    </message>
    <message>
        <source>y %1 and %2 do not overlap</source>
        <translation>за y %1 і %2 не перекриваються</translation>
    </message>
    <message>
        <source>The rectangles&apos; ranges: %1, %2.</source>
        <extracomment>Why the answer is right; %1 is what the x ranges do, as &quot;x 100 to 200 and 50 to 150 overlap&quot;, %2 what the y ranges do.</extracomment>
        <translation>Діапазони прямокутників: %1, %2.</translation>
    </message>
    <message>
        <source>Do p3 and p4 lie on different sides of the line through p1 and p2, or on it?</source>
        <extracomment>Predict&apos;s question before Step 2, in the question window, which wraps it.</extracomment>
        <translation>Чи лежать p3 і p4 по різні боки прямої через p1 і p2 або на ній?</translation>
    </message>
    <message>
        <source>Do p1 and p2 lie on different sides of the line through p3 and p4, or on it?</source>
        <translation>Чи лежать p1 і p2 по різні боки прямої через p3 і p4 або на ній?</translation>
    </message>
    <message>
        <source>Do the two bounding rectangles overlap?</source>
        <translation>Чи перекриваються два обмежувальні прямокутники?</translation>
    </message>
    <message>
        <source>Do the segments cross?</source>
        <translation>Чи перетинаються відрізки?</translation>
    </message>
    <message>
        <source>On different sides</source>
        <extracomment>Predict&apos;s answers, each on a button of the question window: about 40 characters.</extracomment>
        <translation>По різні боки</translation>
    </message>
    <message>
        <source>On the same side</source>
        <translation>По один бік</translation>
    </message>
    <message>
        <source>On the line</source>
        <translation>На прямій</translation>
    </message>
    <message>
        <source>They overlap</source>
        <translation>Перекриваються</translation>
    </message>
    <message>
        <source>They do not overlap</source>
        <translation>Не перекриваються</translation>
    </message>
    <message>
        <source>They cross</source>
        <translation>Перетинаються</translation>
    </message>
    <message>
        <source>They do not cross</source>
        <translation>Не перетинаються</translation>
    </message>
    <message>
        <source>Both inequalities hold and the bounding rectangles overlap.</source>
        <translation>Обидві нерівності правильні, і обмежувальні прямокутники перекриваються.</translation>
    </message>
    <message>
        <source>The test rules the crossing out.</source>
        <translation>Перевірка виключає перетин.</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <extracomment>Predict&apos;s score, as &quot;3 of 4 right&quot;.</extracomment>
        <translation>Правильно %1 з %2</translation>
    </message>
    <message>
        <source>Not so: on different sides. %1</source>
        <extracomment>Predict, after a wrong answer: the right one, the two ends lie on different sides of the line; then %1, why, in the stage&apos;s numbers.</extracomment>
        <translation>Не так: вони лежать по різні боки. %1</translation>
    </message>
    <message>
        <source>Not so: on the same side. %1</source>
        <extracomment>Predict, after a wrong answer: both ends lie on the same side of the line; %1 is why.</extracomment>
        <translation>Не так: вони лежать по один бік. %1</translation>
    </message>
    <message>
        <source>Not so: on the line. %1</source>
        <extracomment>Predict, after a wrong answer: an end lies on the line itself; %1 is why.</extracomment>
        <translation>Не так: кінець лежить на прямій. %1</translation>
    </message>
    <message>
        <source>Not so: they overlap. %1</source>
        <extracomment>Predict, after a wrong answer: the two bounding rectangles overlap; %1 is why.</extracomment>
        <translation>Не так: вони перекриваються. %1</translation>
    </message>
    <message>
        <source>Not so: they do not overlap. %1</source>
        <extracomment>Predict, after a wrong answer: the two bounding rectangles do not overlap; %1 is why.</extracomment>
        <translation>Не так: вони не перекриваються. %1</translation>
    </message>
    <message>
        <source>Not so: they cross. %1</source>
        <extracomment>Predict, after a wrong answer: the segments cross; %1 is why.</extracomment>
        <translation>Не так: вони перетинаються. %1</translation>
    </message>
    <message>
        <source>Not so: they do not cross. %1</source>
        <extracomment>Predict, after a wrong answer: the segments do not cross; %1 is why.</extracomment>
        <translation>Не так: вони не перетинаються. %1</translation>
    </message>
</context>
<context>
    <name>PresentationWindow</name>
    <message>
        <source>Presentation view</source>
        <translation>Режим показу</translation>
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
        <translation>Виконано</translation>
    </message>
    <message>
        <source>Not met</source>
        <translation>Не виконано</translation>
    </message>
    <message>
        <source>First inequality</source>
        <extracomment>A part of the test the answers are counted by.</extracomment>
        <translation>Перша нерівність</translation>
    </message>
    <message>
        <source>Second inequality</source>
        <translation>Друга нерівність</translation>
    </message>
    <message>
        <source>Rectangles</source>
        <translation>Прямокутники</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Висновок</translation>
    </message>
    <message>
        <source>Challenges</source>
        <translation>Завдання</translation>
    </message>
    <message>
        <source>this is not a results file: its first line is not the header of one.</source>
        <extracomment>A file given to vantrel --summary whose first line is not a results file&apos;s.</extracomment>
        <translation>це не файл результатів: його перший рядок — не заголовок такого файлу.</translation>
    </message>
    <message>
        <source>%1 fields, where a row of results has %2.</source>
        <extracomment>%1 and %2 are numbers of fields.</extracomment>
        <translation>полів: %1, а в рядку результатів їх %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a pair.</source>
        <extracomment>%1 is the pair&apos;s field as the file gives it.</extracomment>
        <translation>«%1» — не пара.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a part of the test, or &quot;%2&quot; not yes or no.</source>
        <translation>«%1» — не частина перевірки, або «%2» — не yes і не no.</translation>
    </message>
    <message>
        <source>a quote here is never closed.</source>
        <translation>відкриті тут лапки так і не закрито.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A part of the test and its count: %1 is the part, %2 as &quot;12 of 15 right&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The answers that were wrong:</source>
        <translation>Неправильні відповіді:</translation>
    </message>
    <message>
        <source>%1: %2 Answered: %3. Right: %4.</source>
        <extracomment>An answer that was wrong, in the results window: %1 the pair, %2 the question, %3 the answer given, %4 the right one.</extracomment>
        <translation>%1: %2 Відповідь: %3. Правильно: %4.</translation>
    </message>
    <message>
        <source>The pairs most often answered wrong:</source>
        <translation>Пари, на яких найчастіше помилялися:</translation>
    </message>
    <message numerus="yes">
        <source>  %n times wrong: %1</source>
        <extracomment>A pair most often answered wrong in the summary; %1 is the pair&apos;s numbers and case.</extracomment>
        <translation>
            <numerusform>  %n раз неправильно: %1</numerusform>
            <numerusform>  %n рази неправильно: %1</numerusform>
            <numerusform>  %n разів неправильно: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsKeeper</name>
    <message>
        <source>Save the results</source>
        <translation>Зберегти результати</translation>
    </message>
    <message>
        <source>Your name, for the teacher (you may leave it empty):</source>
        <translation>Ваше ім’я для вчителя (можна залишити порожнім):</translation>
    </message>
    <message>
        <source>No answers yet: predict each step (F6), do each step yourself (F7), or check a challenge (F8).</source>
        <translation>Відповідей поки немає: передбачайте кроки (F6), виконуйте їх самі (F7) або перевірте завдання (F8).</translation>
    </message>
    <message>
        <source>Results for a spreadsheet (*.csv)</source>
        <translation>Результати для електронної таблиці (*.csv)</translation>
    </message>
    <message>
        <source>The results could not be saved as %1: %2.</source>
        <translation>Не вдалося зберегти результати як %1: %2.</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>Results</source>
        <translation>Результати</translation>
    </message>
</context>
<context>
    <name>SegmentCaptions</name>
    <message>
        <source>Coordinates of the first segment:</source>
        <extracomment>Beside the first segment&apos;s fields and its coordinates, 198 px wide: about 45 characters. It ends with a colon in every language: a paste passes over the text before it.</extracomment>
        <translation>Координати першого відрізка:</translation>
    </message>
    <message>
        <source>Coordinates of the second segment:</source>
        <translation>Координати другого відрізка:</translation>
    </message>
</context>
<context>
    <name>SpokenWords</name>
    <message>
        <source>the cross product of %1 and %2</source>
        <extracomment>Spoken for &quot;(%1)x(%2)&quot;, the cross product of two vectors, as &quot;p3 minus p1&quot;, where it stands first, as in &quot;the cross product of ... times ...&quot;.</extracomment>
        <translation>векторний добуток %1 і %2</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>Spoken for the &quot;-&quot; between two points, as in &quot;p3 minus p1&quot;.
----------
Spoken for the sign of a negative number, as in &quot;minus 17000&quot;.</extracomment>
        <translation>мінус</translation>
    </message>
    <message>
        <source>is at most zero</source>
        <extracomment>Spoken for the &quot;&lt;=0&quot; that ends the Step1 and Step2 messages&apos; inequality, as in &quot;Checking if ... times ... is at most zero&quot;: what the message&apos;s translation keeps of its own words there (a verb, in German &quot;ist&quot;) stays.</extracomment>
        <translation>не більше нуля</translation>
    </message>
    <message>
        <source>&lt;=0 is true</source>
        <extracomment>How the Step1 and Step2 messages write their inequality&apos;s end, exactly as in their translations: it is spoken as &quot;is at most zero&quot; in the words above.</extracomment>
        <translation>&lt;=0</translation>
    </message>
    <message>
        <source>is greater than zero</source>
        <translation>більше нуля</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>Spoken for the &quot;*&quot; of a product.</extracomment>
        <translation>помножити на</translation>
    </message>
    <message>
        <source>equals</source>
        <extracomment>Spoken for the &quot;=&quot; of the numbers window&apos;s lines.</extracomment>
        <translation>дорівнює</translation>
    </message>
    <message>
        <source>equals the cross product of %1 and %2</source>
        <extracomment>Spoken for &quot; = (%1)x(%2)&quot; of the numbers window, as in &quot;d1 equals the cross product of p3 minus p1 and p2 minus p1&quot;: the cross product as what d1 equals.</extracomment>
        <translation>дорівнює векторному добутку %1 і %2</translation>
    </message>
    <message>
        <source>, which is at most zero</source>
        <extracomment>Spoken for &quot;&lt;= 0&quot; after a value in the numbers window&apos;s lines, a clause of its own with its verb, as in &quot;d1 times d2 equals minus 119000000, which is at most zero: holds&quot;.</extracomment>
        <translation>, що не більше нуля</translation>
    </message>
</context>
<context>
    <name>StageDoer</name>
    <message>
        <source>Doing each step yourself: Step asks you to do the stage first; Step again, or Show me, performs it.</source>
        <translation>Самостійне виконання кроків: «Крок» спершу просить вас виконати етап; повторний «Крок» або «Покажи» виконує його.</translation>
    </message>
    <message>
        <source>Doing each step off.</source>
        <translation>Самостійне виконання вимкнено.</translation>
    </message>
    <message>
        <source>Corner %1 at x %2, y %3.</source>
        <extracomment>A corner of the rectangle the learner draws, 1 or 2, and where it is now.</extracomment>
        <translation>Кут %1: x %2, y %3.</translation>
    </message>
</context>
<context>
    <name>StageFigures</name>
    <message>
        <source>Save all stages</source>
        <translation>Зберегти всі етапи</translation>
    </message>
    <message>
        <source>SVG drawings, sharp at any size (*.svg)</source>
        <translation>Рисунки SVG, чіткі в будь-якому розмірі (*.svg)</translation>
    </message>
    <message>
        <source>The stages could not be saved as %1: %2.</source>
        <translation>Не вдалося зберегти етапи як %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more files</source>
        <extracomment>Said as &quot;Saved to %1 and %n more files&quot;: %1 is the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>%1 і ще %n файл</numerusform>
            <numerusform>%1 і ще %n файли</numerusform>
            <numerusform>%1 і ще %n файлів</numerusform>
        </translation>
    </message>
    <message>
        <source>These files exist already: %1. Replace them?</source>
        <translation>Ці файли вже є: %1. Замінити їх?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замінити</translation>
    </message>
    <message>
        <source>The stages were saved, but %1, of another pair, could not be removed: %2.</source>
        <extracomment>%1 is a file&apos;s place, %2 why it could not be removed.</extracomment>
        <translation>Етапи збережено, але не вдалося вилучити %1 від іншої пари: %2.</translation>
    </message>
    <message>
        <source>Remove the files of another pair&apos;s later stages, which this pair&apos;s explanation does not reach: %1?</source>
        <extracomment>%1 names the files, a comma between two.</extracomment>
        <translation>Вилучити файли наступних етапів іншої пари, до яких пояснення цієї пари не доходить: %1?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>These files exist already: %1. Replace them, and remove the files of another pair&apos;s later stages: %2?</source>
        <extracomment>%1 names the files replaced, %2 those removed, a comma between two.</extracomment>
        <translation>Ці файли вже є: %1. Замінити їх і вилучити файли наступних етапів іншої пари: %2?</translation>
    </message>
</context>
<context>
    <name>StageTasks</name>
    <message>
        <source>Not so: %1. Try again.</source>
        <extracomment>A task done wrong; %1 is how to find the right answer, in the stage&apos;s numbers, as &quot;d1 * d2 = -119000000&quot;. The learner answers again.</extracomment>
        <translation>Не так: %1. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Not so. Work it out: %1. Try again.</source>
        <extracomment>A wrong sign of a cross product; %1 is its working, as &quot;d1 = (p3-p1)x(p2-p1) = (-50, 120)x(100, 100)&quot;. Keep the formula as it is.</extracomment>
        <translation>Не так. Порахуйте: %1. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Right: %1 is positive.</source>
        <extracomment>%1 is a cross product with its value, as &quot;d1 = 7000&quot;.</extracomment>
        <translation>Правильно: %1 додатне.</translation>
    </message>
    <message>
        <source>Right: %1 is negative.</source>
        <translation>Правильно: %1 від’ємне.</translation>
    </message>
    <message>
        <source>Right: %1 is zero.</source>
        <translation>Правильно: %1 дорівнює нулю.</translation>
    </message>
    <message>
        <source>Right. %1</source>
        <extracomment>%1 is why, as &quot;d1 = -17000 and d2 = 7000 have opposite signs: p3 and p4 lie on opposite sides of the line through p1 and p2.&quot;</extracomment>
        <translation>Правильно. %1</translation>
    </message>
    <message>
        <source>Not so: the x ranges are %1 and %2. Try again.</source>
        <extracomment>%1 and %2 are the two rectangles&apos; x ranges, as &quot;100 to 200&quot;.</extracomment>
        <translation>Не так: діапазони за x — %1 і %2. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Not so: the y ranges are %1 and %2. Try again.</source>
        <translation>Не так: діапазони за y — %1 і %2. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Right: %1.</source>
        <extracomment>%1 is what the ranges do, as &quot;x 100 to 200 and 50 to 150 overlap&quot;.</extracomment>
        <translation>Правильно: %1.</translation>
    </message>
    <message numerus="yes">
        <source>the left side %n pixels too far left</source>
        <translation>
            <numerusform>ліва сторона на %n піксель лівіше, ніж треба</numerusform>
            <numerusform>ліва сторона на %n пікселі лівіше, ніж треба</numerusform>
            <numerusform>ліва сторона на %n пікселів лівіше, ніж треба</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the left side %n pixels too far right</source>
        <translation>
            <numerusform>ліва сторона на %n піксель правіше, ніж треба</numerusform>
            <numerusform>ліва сторона на %n пікселі правіше, ніж треба</numerusform>
            <numerusform>ліва сторона на %n пікселів правіше, ніж треба</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the right side %n pixels too far left</source>
        <translation>
            <numerusform>права сторона на %n піксель лівіше, ніж треба</numerusform>
            <numerusform>права сторона на %n пікселі лівіше, ніж треба</numerusform>
            <numerusform>права сторона на %n пікселів лівіше, ніж треба</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the right side %n pixels too far right</source>
        <translation>
            <numerusform>права сторона на %n піксель правіше, ніж треба</numerusform>
            <numerusform>права сторона на %n пікселі правіше, ніж треба</numerusform>
            <numerusform>права сторона на %n пікселів правіше, ніж треба</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the top side %n pixels too high</source>
        <translation>
            <numerusform>верхня сторона на %n піксель вище, ніж треба</numerusform>
            <numerusform>верхня сторона на %n пікселі вище, ніж треба</numerusform>
            <numerusform>верхня сторона на %n пікселів вище, ніж треба</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the top side %n pixels too low</source>
        <translation>
            <numerusform>верхня сторона на %n піксель нижче, ніж треба</numerusform>
            <numerusform>верхня сторона на %n пікселі нижче, ніж треба</numerusform>
            <numerusform>верхня сторона на %n пікселів нижче, ніж треба</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the bottom side %n pixels too high</source>
        <translation>
            <numerusform>нижня сторона на %n піксель вище, ніж треба</numerusform>
            <numerusform>нижня сторона на %n пікселі вище, ніж треба</numerusform>
            <numerusform>нижня сторона на %n пікселів вище, ніж треба</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the bottom side %n pixels too low</source>
        <translation>
            <numerusform>нижня сторона на %n піксель нижче, ніж треба</numerusform>
            <numerusform>нижня сторона на %n пікселі нижче, ніж треба</numerusform>
            <numerusform>нижня сторона на %n пікселів нижче, ніж треба</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: is it positive, negative or zero?</source>
        <extracomment>A task in the window where the learner does each step; %1 is a cross product, as &quot;d1 = (p3-p1)x(p2-p1)&quot;. Keep the formula as it is.</extracomment>
        <translation>%1: додатне, від’ємне чи дорівнює нулю?</translation>
    </message>
    <message>
        <source>Does the first inequality, d1 * d2 &lt;= 0, hold?</source>
        <extracomment>Keep the formula as it is.</extracomment>
        <translation>Чи правильна перша нерівність, d1 * d2 &lt;= 0?</translation>
    </message>
    <message>
        <source>Does the second inequality, d3 * d4 &lt;= 0, hold?</source>
        <translation>Чи правильна друга нерівність, d3 * d4 &lt;= 0?</translation>
    </message>
    <message>
        <source>Draw the red bounding rectangle of p1p2 on the board: drag from one corner to the other, or choose a corner with 1 or 2 and move it with the arrow keys, with Shift by ten. Then check it.</source>
        <extracomment>The learner draws a segment&apos;s bounding rectangle on the board; the window wraps it.</extracomment>
        <translation>Намалюйте на дошці червоний обмежувальний прямокутник p1p2: протягніть від одного кута до іншого або виберіть кут клавішею 1 чи 2 і рухайте його стрілками, з Shift — по десять. Потім перевірте.</translation>
    </message>
    <message>
        <source>Draw the blue bounding rectangle of p3p4 on the board: drag from one corner to the other, or choose a corner with 1 or 2 and move it with the arrow keys, with Shift by ten. Then check it.</source>
        <translation>Намалюйте на дошці синій обмежувальний прямокутник p3p4: протягніть від одного кута до іншого або виберіть кут клавішею 1 чи 2 і рухайте його стрілками, з Shift — по десять. Потім перевірте.</translation>
    </message>
    <message>
        <source>Do the rectangles&apos; x ranges overlap?</source>
        <translation>Чи перекриваються діапазони прямокутників за x?</translation>
    </message>
    <message>
        <source>Do the rectangles&apos; y ranges overlap?</source>
        <translation>Чи перекриваються діапазони прямокутників за y?</translation>
    </message>
    <message>
        <source>Positive</source>
        <extracomment>A cross product&apos;s sign, on a button of the window where the learner does each step.</extracomment>
        <translation>Додатне</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Від’ємне</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Дорівнює нулю</translation>
    </message>
    <message>
        <source>It holds</source>
        <extracomment>Whether an inequality holds, on a button.</extracomment>
        <translation>Правильна</translation>
    </message>
    <message>
        <source>It does not hold</source>
        <translation>Неправильна</translation>
    </message>
    <message>
        <source>Not so. %1 Try again.</source>
        <extracomment>The verdict answered wrong; %1 is why it is otherwise. The learner answers again.</extracomment>
        <translation>Не так. %1 Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number: type digits, after a minus sign for a negative value.</source>
        <extracomment>A typed value refused; %1 is what was typed.</extracomment>
        <translation>«%1» — не ціле число: введіть цифри, для від’ємного значення після знака мінус.</translation>
    </message>
    <message>
        <source>%1 lies beyond the 64-bit range, %2 to %3.</source>
        <extracomment>A typed value refused; %1 is what was typed, %2 and %3 the lowest and the highest 64-bit whole numbers.</extracomment>
        <translation>%1 виходить за 64-бітний діапазон, від %2 до %3.</translation>
    </message>
    <message>
        <source>%1 is not the value of %2. Try again, or choose its sign.</source>
        <extracomment>%1 is the value typed, %2 the cross product&apos;s name, as &quot;d1&quot;.</extracomment>
        <translation>%1 — не значення %2. Спробуйте ще раз або виберіть знак.</translation>
    </message>
    <message>
        <source>Right: %1. Now choose its sign.</source>
        <extracomment>%1 is the cross product with its value, as &quot;d1 = -17000&quot;.</extracomment>
        <translation>Правильно: %1. Тепер виберіть знак.</translation>
    </message>
    <message>
        <source>Right: exact, x %1 and y %2.</source>
        <extracomment>The rectangle drawn is the bounding rectangle; %1 and %2 are its ranges, as &quot;100 to 200&quot;.</extracomment>
        <translation>Правильно: точно, x %1 і y %2.</translation>
    </message>
</context>
<context>
    <name>StepExplanation</name>
    <message>
        <source>Step1: Checking if (p3-p1)x(p2-p1)*(p4-p1)x(p2-p1)&lt;=0 is true.</source>
        <extracomment>p1 to p4 are the segments&apos; ends, x the cross product, * times; keep the formula as it is. It fits the status line, 464 px wide: about 100 characters.</extracomment>
        <translation>Крок 1: перевіряємо, чи (p3-p1)x(p2-p1)*(p4-p1)x(p2-p1)&lt;=0.</translation>
    </message>
    <message>
        <source>Step2: The first inequality is true. Checking if (p1-p3)x(p4-p3)*(p2-p3)x(p4-p3)&lt;=0 is true.</source>
        <extracomment>Keep the formula as it is. It fits the status line, 464 px wide: about 100 characters.</extracomment>
        <translation>Крок 2: перша нерівність правильна. Перевіряємо, чи (p1-p3)x(p4-p3)*(p2-p3)x(p4-p3)&lt;=0.</translation>
    </message>
    <message>
        <source>Step2: The first inequality is not true. Segments are not crossing.</source>
        <extracomment>The status line is 464 px wide: about 100 characters.</extracomment>
        <translation>Крок 2: перша нерівність неправильна. Відрізки не перетинаються.</translation>
    </message>
    <message>
        <source>Step3: Both of inequalities are true. Checking if rectangles are crossing.</source>
        <extracomment>The rectangles are the segments&apos; bounding rectangles. The status line is 464 px wide: about 100 characters.</extracomment>
        <translation>Крок 3: обидві нерівності правильні. Перевіряємо, чи перекриваються прямокутники.</translation>
    </message>
    <message>
        <source>Step3: The second inequality is not true. Segments are not crossing.</source>
        <extracomment>The status line is 464 px wide: about 100 characters.</extracomment>
        <translation>Крок 3: друга нерівність неправильна. Відрізки не перетинаються.</translation>
    </message>
    <message>
        <source>Step4: Rectangles are crossing.</source>
        <extracomment>The segments&apos; bounding rectangles overlap. The status line: about 100 characters.</extracomment>
        <translation>Крок 4: прямокутники перекриваються.</translation>
    </message>
    <message>
        <source>Step4: Rectangles are not crossing. Segments are not crossing.</source>
        <extracomment>The status line is 464 px wide: about 100 characters.</extracomment>
        <translation>Крок 4: прямокутники не перекриваються. Відрізки не перетинаються.</translation>
    </message>
    <message>
        <source>Step5: Rectangles are crossing, the first and second inequalities are true. Segments are crossing.</source>
        <extracomment>The status line is 464 px wide: about 100 characters.</extracomment>
        <translation>Крок 5: прямокутники перекриваються, обидві нерівності правильні. Відрізки перетинаються.</translation>
    </message>
    <message>
        <source>Step waits at Step%1, which this pair does not reach: it fails the first inequality (d1 * d2 &gt; 0). Restart the explanation, or Clear, begins again at Step1.</source>
        <extracomment>The pair was replaced in the middle of an explanation by one that stops before that stage. %1 is the stage&apos;s number; keep the formula as it is.</extracomment>
        <translation>«Крок» чекає на кроці %1, до якого ця пара не доходить: для неї неправильна перша нерівність (d1 * d2 &gt; 0). «Почати пояснення знову» або «Очистити» починає знову з кроку 1.</translation>
    </message>
    <message>
        <source>Step waits at Step%1, which this pair does not reach: it fails the second inequality (d3 * d4 &gt; 0). Restart the explanation, or Clear, begins again at Step1.</source>
        <extracomment>As above, for the second inequality.</extracomment>
        <translation>«Крок» чекає на кроці %1, до якого ця пара не доходить: для неї неправильна друга нерівність (d3 * d4 &gt; 0). «Почати пояснення знову» або «Очистити» починає знову з кроку 1.</translation>
    </message>
    <message>
        <source>Step waits at Step%1, which this pair does not reach: it has rectangles that do not cross. Restart the explanation, or Clear, begins again at Step1.</source>
        <extracomment>As above, for a pair whose bounding rectangles do not overlap.</extracomment>
        <translation>«Крок» чекає на кроці %1, до якого ця пара не доходить: її прямокутники не перекриваються. «Почати пояснення знову» або «Очистити» починає знову з кроку 1.</translation>
    </message>
</context>
<context>
    <name>StepNumbers</name>
    <message>
        <source>%1 &lt;= 0: holds</source>
        <extracomment>%1 is &quot;d1 * d2 = -119000000&quot;, a product of two cross products; keep &quot;&lt;= 0&quot;.</extracomment>
        <translation>%1 &lt;= 0: правильно</translation>
    </message>
    <message>
        <source>%1 &lt;= 0: does not hold</source>
        <translation>%1 &lt;= 0: неправильно</translation>
    </message>
    <message>
        <source>first: x %1, y %2</source>
        <extracomment>The first segment&apos;s bounding rectangle: %1 its x range, %2 its y range, as &quot;100..200&quot;.</extracomment>
        <translation>перший: x %1, y %2</translation>
    </message>
    <message>
        <source>second: x %1, y %2</source>
        <extracomment>As above, for the second segment&apos;s rectangle.</extracomment>
        <translation>другий: x %1, y %2</translation>
    </message>
    <message>
        <source>x ranges overlap, y ranges overlap</source>
        <extracomment>The two bounding rectangles&apos; x ranges and their y ranges.</extracomment>
        <translation>діапазони за x перекриваються, діапазони за y перекриваються</translation>
    </message>
    <message>
        <source>x ranges overlap, y ranges do not overlap</source>
        <translation>діапазони за x перекриваються, діапазони за y не перекриваються</translation>
    </message>
    <message>
        <source>x ranges do not overlap, y ranges overlap</source>
        <translation>діапазони за x не перекриваються, діапазони за y перекриваються</translation>
    </message>
    <message>
        <source>x ranges do not overlap, y ranges do not overlap</source>
        <translation>діапазони за x не перекриваються, діапазони за y не перекриваються</translation>
    </message>
    <message>
        <source>Decided by d1 * d2 &gt; 0: the segments do not cross.</source>
        <translation>Вирішено за d1 * d2 &gt; 0: відрізки не перетинаються.</translation>
    </message>
    <message>
        <source>Decided by d3 * d4 &gt; 0: the segments do not cross.</source>
        <translation>Вирішено за d3 * d4 &gt; 0: відрізки не перетинаються.</translation>
    </message>
    <message>
        <source>Decided by the rectangles, which do not cross: the segments do not cross.</source>
        <translation>Вирішено за прямокутниками, які не перекриваються: відрізки не перетинаються.</translation>
    </message>
    <message>
        <source>Decided by both inequalities and the rectangles: the segments cross.</source>
        <translation>Вирішено за обома нерівностями та прямокутниками: відрізки перетинаються.</translation>
    </message>
    <message>
        <source>Press Step to see the numbers of the test.</source>
        <translation>Натисніть «Крок», щоб побачити числа перевірки.</translation>
    </message>
    <message>
        <source>Press Step and answer its question to see the numbers of the test.</source>
        <translation>Натисніть «Крок» і дайте відповідь на питання, щоб побачити числа перевірки.</translation>
    </message>
    <message>
        <source>Click the ends still to place on the board: p2, then p3 and p4.</source>
        <extracomment>Point entry: p1 to p4 are the ends the board&apos;s clicks place.</extracomment>
        <translation>Клацніть на дошці решту кінців: p2, потім p3 і p4.</translation>
    </message>
    <message>
        <source>Click the ends still to place on the board: p3, then p4.</source>
        <translation>Клацніть на дошці решту кінців: p3, потім p4.</translation>
    </message>
    <message>
        <source>Click the end still to place on the board: p4.</source>
        <translation>Клацніть на дошці останній кінець: p4.</translation>
    </message>
    <message>
        <source>Define a pair first: type its ends and press Construct, press Random, or click four points on the board.</source>
        <translation>Спершу задайте пару: введіть її кінці й натисніть «Побудувати», натисніть «Випадково» або клацніть чотири точки на дошці.</translation>
    </message>
</context>
<context>
    <name>StepPredictor</name>
    <message>
        <source>Right. %1</source>
        <translation>Правильно. %1</translation>
    </message>
    <message>
        <source>Predict the step</source>
        <translation>Передбачте крок</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Vantrel (by the Vantrel authors)</source>
        <extracomment>The main window&apos;s title: about 120 characters.</extracomment>
        <translation>Vantrel (автори Vantrel)</translation>
    </message>
    <message>
        <source>Drawing board</source>
        <translation>Дошка для малювання</translation>
    </message>
    <message>
        <source>Random</source>
        <extracomment>A button 105 px wide: about 20 characters.</extracomment>
        <translation>Випадково</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>A button 105 px wide: about 20 characters.</extracomment>
        <translation>Крок</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>A button 105 px wide: about 20 characters.</extracomment>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>A button 105 px wide: about 20 characters.</extracomment>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button 105 px wide: about 20 characters.</extracomment>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Construct</source>
        <extracomment>A button 105 px wide: about 20 characters.</extracomment>
        <translation>Побудувати</translation>
    </message>
    <message>
        <source>x1, first segment</source>
        <translation>x1, перший відрізок</translation>
    </message>
    <message>
        <source>x2, first segment</source>
        <translation>x2, перший відрізок</translation>
    </message>
    <message>
        <source>y1, first segment</source>
        <translation>y1, перший відрізок</translation>
    </message>
    <message>
        <source>y2, first segment</source>
        <translation>y2, перший відрізок</translation>
    </message>
    <message>
        <source>x3, second segment</source>
        <translation>x3, другий відрізок</translation>
    </message>
    <message>
        <source>x4, second segment</source>
        <translation>x4, другий відрізок</translation>
    </message>
    <message>
        <source>y3, second segment</source>
        <translation>y3, другий відрізок</translation>
    </message>
    <message>
        <source>y4, second segment</source>
        <translation>y4, другий відрізок</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Висновок</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>here.</source>
        <extracomment>The link to the page on the algorithm, where the first line&apos;s sentence puts it: about 6 characters.</extracomment>
        <translation>тут.</translation>
    </message>
    <message>
        <source>You can use one of three methods to define coordinates of segments:</source>
        <extracomment>A line 402 px wide: about 90 characters.</extracomment>
        <translation>Пару можна задати одним із трьох способів:</translation>
    </message>
    <message>
        <source>1. Press &quot;random&quot; to choose random coordinates; </source>
        <extracomment>A line 288 px wide: about 62 characters.</extracomment>
        <translation>1. Натисніть «Випадково» для випадкових координат;</translation>
    </message>
    <message>
        <source>2. Set up coordinates of segments and press &quot;Construct&quot;;</source>
        <extracomment>A line 336 px wide: about 75 characters.</extracomment>
        <translation>2. Введіть координати й натисніть «Побудувати»;</translation>
    </message>
    <message>
        <source>3. Set up four points by the way of pressing on special part of program`s window.</source>
        <extracomment>A line that ends at the window&apos;s edge: 425 px, about 95 characters.</extracomment>
        <translation>3. Клацніть чотири точки на дошці у вікні програми.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A button 97 px wide: about 18 characters.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Vantrel %1, by the Vantrel authors</source>
        <extracomment>%1 is the program&apos;s version, as 1.1. A line 186 px wide: about 40 characters.</extracomment>
        <translation>Vantrel %1, автори Vantrel</translation>
    </message>
    <message>
        <source>This viewer shows if segments are crossing or not. Description of the algorithm is %1</source>
        <extracomment>The first line of the help window; %1 is the link to the page on the algorithm, &quot;here.&quot;, placed where the language puts it. Up to the link 390 px, about 85 characters.</extracomment>
        <translation>Програма показує, чи перетинаються відрізки. Опис алгоритму — %1</translation>
    </message>
</context>
<context>
    <name>TactileFigure</name>
    <message>
        <source>Vantrel figure for tactile printing</source>
        <translation>Рисунок Vantrel для рельєфного друку</translation>
    </message>
    <message>
        <source>An empty board.</source>
        <translation>Порожня дошка.</translation>
    </message>
</context>
<context>
    <name>TaskWindow</name>
    <message>
        <source>Do the step</source>
        <translation>Виконайте крок</translation>
    </message>
    <message>
        <source>Its value, if you have worked it out (Enter checks it):</source>
        <translation>Його значення, якщо ви його обчислили (Enter перевіряє):</translation>
    </message>
    <message>
        <source>Check the rectangle</source>
        <translation>Перевірити прямокутник</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Покажи</translation>
    </message>
    <message>
        <source>Step performs the stage too</source>
        <translation>«Крок» теж виконує етап</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>Segments are crossing</source>
        <extracomment>The verdict, which a screen reader reads, in a label 200 px wide: about 45 characters.</extracomment>
        <translation>Відрізки перетинаються</translation>
    </message>
    <message>
        <source>Segments are not crossing</source>
        <translation>Відрізки не перетинаються</translation>
    </message>
</context>
<context>
    <name>WindowCommands</name>
    <message>
        <source>Step</source>
        <translation>Крок</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Крок назад</translation>
    </message>
    <message>
        <source>Restart the explanation</source>
        <translation>Почати пояснення знову</translation>
    </message>
    <message>
        <source>Open a lesson...</source>
        <translation>Відкрити урок...</translation>
    </message>
    <message>
        <source>Next pair</source>
        <translation>Наступна пара</translation>
    </message>
    <message>
        <source>Previous pair</source>
        <translation>Попередня пара</translation>
    </message>
    <message>
        <source>Names and vectors</source>
        <translation>Назви й вектори</translation>
    </message>
    <message>
        <source>Numbers of the test</source>
        <translation>Числа перевірки</translation>
    </message>
    <message>
        <source>Move the ends</source>
        <translation>Переміщати кінці</translation>
    </message>
    <message>
        <source>Predict each step</source>
        <translation>Передбачати кроки</translation>
    </message>
    <message>
        <source>Presentation view</source>
        <translation>Режим показу</translation>
    </message>
    <message>
        <source>Paste a pair</source>
        <translation>Вставити пару</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Save the figure...</source>
        <translation>Зберегти рисунок...</translation>
    </message>
    <message>
        <source>Save for tactile printing...</source>
        <translation>Зберегти для рельєфного друку...</translation>
    </message>
    <message>
        <source>Save all stages...</source>
        <translation>Зберегти всі етапи...</translation>
    </message>
    <message>
        <source>Save the lesson...</source>
        <translation>Зберегти урок...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>The next stage of the test; %1 steps back</source>
        <translation>Наступний етап перевірки; %1 — крок назад</translation>
    </message>
    <message>
        <source>Draw the typed pair; %1 pastes a pair</source>
        <translation>Побудувати введену пару; %1 вставляє пару</translation>
    </message>
    <message>
        <source>Open the help window (%1)</source>
        <translation>Відкрити вікно довідки (%1)</translation>
    </message>
    <message>
        <source>End the program (%1)</source>
        <translation>Завершити програму (%1)</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Приклади</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Do each step yourself</source>
        <translation>Виконувати кроки самостійно</translation>
    </message>
    <message>
        <source>Check the challenge</source>
        <translation>Перевірити завдання</translation>
    </message>
    <message>
        <source>Challenges</source>
        <translation>Завдання</translation>
    </message>
    <message>
        <source>Undo the pair</source>
        <translation>Скасувати пару</translation>
    </message>
    <message>
        <source>Redo the pair</source>
        <translation>Повернути пару</translation>
    </message>
    <message>
        <source>Results...</source>
        <translation>Результати...</translation>
    </message>
    <message>
        <source>Save the results...</source>
        <translation>Зберегти результати...</translation>
    </message>
    <message>
        <source>Introduction to the test</source>
        <translation>Вступ до перевірки</translation>
    </message>
</context>
</TS>
