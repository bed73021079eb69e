<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AccessibleMenu</name>
    <message>
        <source>not checked</source>
        <translation>не отмечено</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>Board cleared. Type a pair into the fields and press Construct, or press Random, or click four points on the board.</source>
        <translation>Доска очищена. Введите пару в поля и нажмите «Построить», нажмите «Случайно» или щёлкните четыре точки на доске.</translation>
    </message>
    <message>
        <source>Stepped back: Step%1 comes next.</source>
        <translation>Шаг назад: следующий — шаг %1.</translation>
    </message>
    <message>
        <source>Stepped back to Step %1. %2</source>
        <translation>Назад к шагу %1. %2</translation>
    </message>
    <message>
        <source>Explanation restarted: Step1 comes next.</source>
        <translation>Объяснение начато заново: следующий — шаг 1.</translation>
    </message>
    <message>
        <source>Names and vectors shown.</source>
        <translation>Имена и векторы показаны.</translation>
    </message>
    <message>
        <source>Names and vectors hidden.</source>
        <translation>Имена и векторы скрыты.</translation>
    </message>
    <message>
        <source>Moving the ends: drag an end on the board, or on the board choose one with 1 to 4 and move it with the arrow keys, with Shift by ten.</source>
        <translation>Перемещение концов: перетащите конец на доске или выберите его клавишами 1–4 и двигайте стрелками, с Shift — по десять.</translation>
    </message>
    <message>
        <source>Moving the ends off.</source>
        <translation>Перемещение концов выключено.</translation>
    </message>
    <message>
        <source>p%1 chosen, at x %2, y %3.</source>
        <translation>Выбран p%1, x %2, y %3.</translation>
    </message>
    <message>
        <source>Predicting each step: Step asks first what the stage will tell.</source>
        <translation>Предсказание шагов: «Шаг» сначала спрашивает, что покажет этап.</translation>
    </message>
    <message>
        <source>Predicting off.</source>
        <translation>Предсказание выключено.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>An answer after its question, said with its key: %1 the key, %2 the answer.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Saved to %1.</source>
        <translation>Сохранено в %1.</translation>
    </message>
    <message>
        <source>the board cleared for four clicks</source>
        <extracomment>What undo or redo shows again: a pair, as &quot;first segment from 100, 100 to 200, 200; second segment from ...&quot;, or the board cleared.</extracomment>
        <translation>доска очищена для четырёх щелчков</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <translation>Отменено: %1.</translation>
    </message>
    <message>
        <source>Redone: %1.</source>
        <translation>Возвращено: %1.</translation>
    </message>
    <message>
        <source>Lesson: %1. %2</source>
        <extracomment>A lesson opened: %1 is its title, %2 its first pair with its place.</extracomment>
        <translation>Урок: %1. %2</translation>
    </message>
    <message>
        <source>The explanation is complete: %1 restarts it.</source>
        <extracomment>Step pressed at a conclusion: %1 is the key of Restart the explanation, as &quot;Home&quot;.</extracomment>
        <translation>Объяснение завершено: %1 начинает его заново.</translation>
    </message>
    <message>
        <source>This is the last pair of the lesson.</source>
        <translation>Это последняя пара урока.</translation>
    </message>
    <message>
        <source>This is the first pair of the lesson.</source>
        <translation>Это первая пара урока.</translation>
    </message>
    <message>
        <source>The fields do not show the pair on the board: Construct would draw theirs instead.</source>
        <translation>Поля показывают не ту пару, что на доске: «Построить» нарисует вместо неё пару из полей.</translation>
    </message>
    <message>
        <source>Vantrel shows whether two segments cross and explains the test step by step. Press Random, or type a pair and press Construct, then press Step. Shift+F10 opens the menu with every command and its key; Shift+F1 opens an introduction to the test.</source>
        <translation>Vantrel показывает, пересекаются ли два отрезка, и шаг за шагом объясняет проверку. Нажмите «Случайно» или введите пару и нажмите «Построить», затем нажмите «Шаг». Shift+F10 открывает меню со всеми командами и их клавишами; Shift+F1 открывает введение в проверку.</translation>
    </message>
</context>
<context>
    <name>BoardExchange</name>
    <message>
        <source>Paste a pair</source>
        <translation>Вставить пару</translation>
    </message>
    <message>
        <source>Nothing was pasted. %1</source>
        <extracomment>%1 says why, as &quot;Found 3 numbers; a pair takes eight, ...&quot;.</extracomment>
        <translation>Ничего не вставлено. %1</translation>
    </message>
    <message>
        <source>Save the figure</source>
        <translation>Сохранить рисунок</translation>
    </message>
</context>
<context>
    <name>ChallengeChecker</name>
    <message>
        <source>Check the pair</source>
        <extracomment>The one answer of the challenge window, on its button.</extracomment>
        <translation>Проверить пару</translation>
    </message>
    <message>
        <source>No pair is shown yet: define one, then check it.</source>
        <translation>Пара ещё не показана: задайте её, затем проверьте.</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>Задание</translation>
    </message>
</context>
<context>
    <name>Challenges</name>
    <message>
        <source>The first inequality rules the crossing out: %1</source>
        <extracomment>%1 is the first inequality&apos;s reason, as &quot;d1 = 5 and d2 = 7 have the same sign: p3 and p4 lie on the same side of the line through p1 and p2.&quot;</extracomment>
        <translation>Первое неравенство исключает пересечение: %1</translation>
    </message>
    <message>
        <source>The second inequality rules the crossing out: %1</source>
        <translation>Второе неравенство исключает пересечение: %1</translation>
    </message>
    <message>
        <source>The segments meet. %1</source>
        <extracomment>%1 is &quot;Both inequalities hold and the bounding rectangles overlap.&quot;</extracomment>
        <translation>Отрезки имеют общую точку. %1</translation>
    </message>
    <message>
        <source>The segments do not lie on one line: %1 is not 0.</source>
        <extracomment>%1 is a cross product that is not 0, as &quot;d1 = -17000&quot;.</extracomment>
        <translation>Отрезки не лежат на одной прямой: %1 не равно 0.</translation>
    </message>
    <message>
        <source>The segments lie on one line: d1 to d4 are all 0.</source>
        <translation>Отрезки лежат на одной прямой: все d1–d4 равны 0.</translation>
    </message>
    <message>
        <source>The first inequality holds: %1</source>
        <extracomment>%1 is why, as &quot;d1 = -17000 and d2 = 7000 have opposite signs: ...&quot;</extracomment>
        <translation>Первое неравенство верно: %1</translation>
    </message>
    <message>
        <source>The second inequality holds: %1</source>
        <translation>Второе неравенство верно: %1</translation>
    </message>
    <message>
        <source>The segments meet, but not at an end of both.</source>
        <translation>Отрезки имеют общую точку, но это не общий конец.</translation>
    </message>
    <message>
        <source>The segments lie on one line and share more than an end.</source>
        <translation>Отрезки лежат на одной прямой, и общего у них больше, чем один конец.</translation>
    </message>
    <message>
        <source>The segments meet at an end of both: they touch, they make no T.</source>
        <translation>Отрезки сходятся в общем конце: они касаются и не образуют букву Т.</translation>
    </message>
    <message>
        <source>None of d1 to d4 is 0: no end lies on the other segment, the segments cross inside both.</source>
        <translation>Ни одно из d1–d4 не равно 0: ни один конец не лежит на другом отрезке, отрезки пересекаются внутри обоих.</translation>
    </message>
    <message>
        <source>The segments lie on one line but share only a point.</source>
        <translation>Отрезки лежат на одной прямой, но имеют лишь одну общую точку.</translation>
    </message>
    <message>
        <source>(p2-p1)x(p4-p3) = %1 is not 0: the segments are not parallel.</source>
        <extracomment>%1 is the cross product of the two segments&apos; directions; keep the formula.</extracomment>
        <translation>(p2-p1)x(p4-p3) = %1 не равно 0: отрезки не параллельны.</translation>
    </message>
    <message>
        <source>A pair whose segments cross</source>
        <extracomment>A challenge, in the Challenges menu: the learner builds such a pair.</extracomment>
        <translation>Пара пересекающихся отрезков</translation>
    </message>
    <message>
        <source>A pair that the first inequality rules out</source>
        <translation>Пара, которую исключает первое неравенство</translation>
    </message>
    <message>
        <source>Both inequalities hold but the segments do not cross</source>
        <translation>Оба неравенства верны, но отрезки не пересекаются</translation>
    </message>
    <message>
        <source>Only the second inequality rules the crossing out</source>
        <translation>Пересечение исключает только второе неравенство</translation>
    </message>
    <message>
        <source>Touching at an end</source>
        <translation>Касаются концом</translation>
    </message>
    <message>
        <source>A T: one end on the other segment</source>
        <translation>Буква Т: конец на другом отрезке</translation>
    </message>
    <message>
        <source>Collinear and overlapping</source>
        <translation>На одной прямой, перекрываются</translation>
    </message>
    <message>
        <source>Collinear and apart</source>
        <translation>На одной прямой, порознь</translation>
    </message>
    <message>
        <source>Parallel and apart</source>
        <translation>Параллельные, порознь</translation>
    </message>
    <message>
        <source>Met: this pair is an answer to &quot;%1&quot;.</source>
        <extracomment>A check of the pair built; %1 is the challenge, as &quot;Touching at an end&quot;.</extracomment>
        <translation>Выполнено: эта пара подходит к заданию «%1».</translation>
    </message>
    <message>
        <source>Not yet. %1</source>
        <extracomment>%1 is what the test says of the pair, in its numbers.</extracomment>
        <translation>Пока нет. %1</translation>
    </message>
    <message>
        <source>The rectangles do not overlap. %1</source>
        <extracomment>%1 is &quot;The rectangles&apos; ranges: x 100 to 200 and 300 to 400 do not overlap, ...&quot;.</extracomment>
        <translation>Прямоугольники не перекрываются. %1</translation>
    </message>
    <message>
        <source>A segment whose ends coincide has no direction: it cannot be parallel.</source>
        <translation>У отрезка с совпадающими концами нет направления: он не может быть параллельным.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Qt&apos;s own options, taken by Qt as by any Qt program:</source>
        <translation>Собственные параметры Qt, которые Qt принимает, как в любой программе Qt:</translation>
    </message>
    <message>
        <source>Shows whether two line segments cross and explains the cross-product test step by step.</source>
        <extracomment>The first line of vantrel --help.</extracomment>
        <translation>Показывает, пересекаются ли два отрезка, и шаг за шагом объясняет проверку через векторное произведение.</translation>
    </message>
    <message>
        <source>Start with this pair in the coordinate fields, drawn as Construct draws it; each x from %1 to %2, each y from %1 to %3.</source>
        <extracomment>vantrel --help: %1 is the lowest coordinate, %2 the highest x, %3 the highest y.</extracomment>
        <translation>Начать с этой пары в полях координат, построенной как кнопкой «Построить»; каждый x от %1 до %2, каждый y от %1 до %3.</translation>
    </message>
    <message>
        <source>Start with this lesson, a text file of pairs, one a line, at its first pair.</source>
        <translation>Начать с этого урока, текстового файла с парами по одной в строке, с его первой пары.</translation>
    </message>
    <message>
        <source>--summary takes the results files to sum.</source>
        <translation>--summary ожидает файлы результатов, которые нужно сложить.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>vantrel --summary: %1 is a file&apos;s name, %2 why it could not be read.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <extracomment>vantrel --summary: %1 is a file&apos;s name, %2 a line&apos;s number, %3 what is wrong.</extracomment>
        <translation>%1, строка %2: %3</translation>
    </message>
    <message>
        <source>Print, without a window, the results files given summed: each part of the test right of asked, and the pairs most often wrong.</source>
        <extracomment>vantrel --help: the option that sums a class&apos;s results files, given after it.</extracomment>
        <translation>Выводит без окна сумму указанных файлов результатов: каждую часть проверки, верно из заданных, и пары, на которых чаще всего ошибались.</translation>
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
        <translation>Доска</translation>
    </message>
</context>
<context>
    <name>ExamplePairs</name>
    <message>
        <source>Crossing</source>
        <translation>Пересекаются</translation>
    </message>
    <message>
        <source>Apart</source>
        <translation>Порознь</translation>
    </message>
    <message>
        <source>Apart, across the first&apos;s line</source>
        <extracomment>An example&apos;s name: the segments lie apart, though the second crosses the line through the first (beyond the first segment&apos;s ends).</extracomment>
        <translation>Порознь, второй пересекает прямую первого</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>Параллельные</translation>
    </message>
    <message>
        <source>Touching at an end</source>
        <translation>Касаются концом</translation>
    </message>
    <message>
        <source>One end on the other segment (a T)</source>
        <translation>Конец на другом отрезке (буква Т)</translation>
    </message>
    <message>
        <source>Collinear and overlapping</source>
        <translation>На одной прямой, перекрываются</translation>
    </message>
    <message>
        <source>Collinear and apart</source>
        <translation>На одной прямой, порознь</translation>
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
        <translation>%1, до шага 1</translation>
    </message>
    <message>
        <source>%1, after Step %2</source>
        <extracomment>As above; %2 is the number of the last Step shown.</extracomment>
        <translation>%1, после шага %2</translation>
    </message>
</context>
<context>
    <name>FigureFile</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Изображение PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing, sharp at any size (*.svg)</source>
        <translation>Рисунок SVG, чёткий в любом размере (*.svg)</translation>
    </message>
    <message>
        <source>The figure could not be saved as %1: %2.</source>
        <translation>Не удалось сохранить рисунок как %1: %2.</translation>
    </message>
    <message>
        <source>Save the figure</source>
        <translation>Сохранить рисунок</translation>
    </message>
    <message>
        <source>Save for tactile printing</source>
        <translation>Сохранить для рельефной печати</translation>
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
        <translation>от %1 до %2</translation>
    </message>
    <message>
        <source>%1 and %2 both lie on the line through %3 and %4.</source>
        <extracomment>%1 to %4 are ends of the segments, as p3 and p4, p1 and p2.</extracomment>
        <translation>%1 и %2 оба лежат на прямой через %3 и %4.</translation>
    </message>
    <message>
        <source>%1 lies on the line through %2 and %3.</source>
        <extracomment>%1 to %3 are ends of the segments, as p3, p1 and p2.</extracomment>
        <translation>%1 лежит на прямой через %2 и %3.</translation>
    </message>
    <message>
        <source>%1 and %2 lie on opposite sides of the line through %3 and %4.</source>
        <translation>%1 и %2 лежат по разные стороны прямой через %3 и %4.</translation>
    </message>
    <message>
        <source>%1 and %2 lie on the same side of the line through %3 and %4.</source>
        <translation>%1 и %2 лежат по одну сторону прямой через %3 и %4.</translation>
    </message>
    <message>
        <source>p1, first segment&apos;s first end, %1</source>
        <extracomment>The figure&apos;s parts, as a screen reader names them; %1 is the point, as &quot;x 100, y 120&quot;.</extracomment>
        <translation>p1, первый конец первого отрезка, %1</translation>
    </message>
    <message>
        <source>p2, first segment&apos;s second end, %1</source>
        <translation>p2, второй конец первого отрезка, %1</translation>
    </message>
    <message>
        <source>p3, second segment&apos;s first end, %1</source>
        <translation>p3, первый конец второго отрезка, %1</translation>
    </message>
    <message>
        <source>p4, second segment&apos;s second end, %1</source>
        <translation>p4, второй конец второго отрезка, %1</translation>
    </message>
    <message>
        <source>first segment, from p1 to p2</source>
        <translation>первый отрезок, от p1 до p2</translation>
    </message>
    <message>
        <source>second segment, from p3 to p4</source>
        <translation>второй отрезок, от p3 до p4</translation>
    </message>
    <message>
        <source>Two segments: the first from %1 to %2, the second from %3 to %4.</source>
        <extracomment>%1 to %4 are the points, as &quot;x 100, y 120&quot;.</extracomment>
        <translation>Два отрезка: первый от %1 до %2, второй от %3 до %4.</translation>
    </message>
    <message>
        <source>first segment&apos;s bounding rectangle, x %1, y %2</source>
        <extracomment>%1 is the x range, %2 the y range, as &quot;100 to 200&quot;.</extracomment>
        <translation>ограничивающий прямоугольник первого отрезка, x %1, y %2</translation>
    </message>
    <message>
        <source>second segment&apos;s bounding rectangle, x %1, y %2</source>
        <translation>ограничивающий прямоугольник второго отрезка, x %1, y %2</translation>
    </message>
    <message>
        <source>The bounding rectangles overlap.</source>
        <translation>Ограничивающие прямоугольники перекрываются.</translation>
    </message>
    <message>
        <source>The bounding rectangles do not overlap.</source>
        <translation>Ограничивающие прямоугольники не перекрываются.</translation>
    </message>
    <message>
        <source>The segments cross.</source>
        <translation>Отрезки пересекаются.</translation>
    </message>
    <message>
        <source>The segments do not cross.</source>
        <translation>Отрезки не пересекаются.</translation>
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
        <translation>Введение в проверку</translation>
    </message>
    <message>
        <source>The cross product</source>
        <translation>Векторное произведение</translation>
    </message>
    <message>
        <source>Two vectors (a, b) and (c, d) have the cross product a times d minus b times c, a single number. For (-50, 120) and (100, 100) it is -50 times 100 minus 120 times 100, which is -17000.</source>
        <translation>Векторное произведение векторов (a, b) и (c, d) — это одно число: a умножить на d минус b умножить на c. Для (-50, 120) и (100, 100) оно равно -50 умножить на 100 минус 120 умножить на 100, то есть -17000.</translation>
    </message>
    <message>
        <source>Which side of a line</source>
        <translation>По какую сторону прямой</translation>
    </message>
    <message>
        <source>The cross product d1 of p3 minus p1 and p2 minus p1 tells where p3 lies against the line through p1 and p2: on one side when it is positive, on the other side when it is negative, and on the line itself when it is zero.</source>
        <translation>Векторное произведение d1 векторов p3 минус p1 и p2 минус p1 показывает, где лежит p3 относительно прямой через p1 и p2: по одну сторону, если оно положительно, по другую, если отрицательно, и на самой прямой, если оно равно нулю.</translation>
    </message>
    <message>
        <source>On the board x grows to the right and y grows downwards, as on a screen: 0, 0 is the top left corner. So the sides are mirrored against a drawing whose y grows upwards; the test compares only signs, and it does not matter.</source>
        <translation>На доске x растёт вправо, а y — вниз, как на экране: 0, 0 — левый верхний угол. Поэтому стороны отражены по сравнению с чертежом, где y растёт вверх; проверка сравнивает только знаки, и это ничего не меняет.</translation>
    </message>
    <message>
        <source>The stages</source>
        <translation>Шаги</translation>
    </message>
    <message>
        <source>Step 1 works out d1 and d2, for p3 and p4 against the line through p1 and p2. Step 2 tells whether the first inequality holds: d1 times d2 is at most zero when p3 and p4 lie on different sides of that line or on it. It then works out d3 and d4, for p1 and p2 against the line through p3 and p4. Step 3 tells whether the second inequality holds. Step 4 compares the two segments&apos; bounding rectangles, and Step 5 gives the verdict. A stage whose inequality fails ends the test: the segments do not cross.</source>
        <translation>Шаг 1 вычисляет d1 и d2 — для p3 и p4 относительно прямой через p1 и p2. Шаг 2 сообщает, верно ли первое неравенство: d1 умножить на d2 не больше нуля, когда p3 и p4 лежат по разные стороны этой прямой или на ней. Затем он вычисляет d3 и d4 — для p1 и p2 относительно прямой через p3 и p4. Шаг 3 сообщает, верно ли второе неравенство. Шаг 4 сравнивает ограничивающие прямоугольники двух отрезков, а шаг 5 даёт ответ. Шаг, на котором неравенство неверно, завершает проверку: отрезки не пересекаются.</translation>
    </message>
    <message>
        <source>Why the rectangles: when all four points lie on one line, every cross product is zero and both inequalities hold, whether the segments overlap or lie apart. Only the rectangles tell these cases apart: the segments cross when both inequalities hold and the rectangles overlap.</source>
        <translation>Зачем прямоугольники: когда все четыре точки лежат на одной прямой, каждое векторное произведение равно нулю и оба неравенства верны — перекрываются отрезки или лежат врозь. Различают эти случаи только прямоугольники: отрезки пересекаются, когда оба неравенства верны и прямоугольники перекрываются.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Step: %1. Step back: %2. Restart the explanation: %3. The numbers of the test: %4. Names and vectors: %5. Shift+F10 opens the window&apos;s menu with every command and its key.</source>
        <translation>Шаг: %1. Шаг назад: %2. Начать объяснение заново: %3. Числа проверки: %4. Имена и векторы: %5. Shift+F10 открывает меню окна со всеми командами и их клавишами.</translation>
    </message>
    <message>
        <source>Move the ends (%1): on the board, 1 to 4 choose an end and the arrow keys move it, with Shift by ten.</source>
        <translation>Перемещать концы (%1): на доске клавиши 1–4 выбирают конец, а стрелки двигают его, с Shift — на десять.</translation>
    </message>
    <message>
        <source>Predict each step (%1) and Do each step yourself (%2): Step asks first, and 1, 2 and 3 answer; in a task Enter checks a typed value or a drawn rectangle. Escape goes back to the main window.</source>
        <translation>Предсказывать шаги (%1) и Выполнять шаги самостоятельно (%2): «Шаг» сначала задаёт вопрос, а 1, 2 и 3 отвечают на него; в задании Enter проверяет введённое значение или нарисованный прямоугольник. Esc возвращает в главное окно.</translation>
    </message>
    <message>
        <source>Check the challenge chosen in the menu: %1. Presentation view: %2. A lesson&apos;s next and previous pair: %3 and %4. Undo the pair: %5.</source>
        <translation>Проверить задание, выбранное в меню: %1. Режим показа: %2. Следующая и предыдущая пара урока: %3 и %4. Отменить пару: %5.</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source># A Vantrel lesson: a pair a line, x1 y1 x2 y2 x3 y3 x4 y4 and its name.</source>
        <extracomment>The first line of a lesson file saved from pairs of the session&apos;s own; it must begin with #.</extracomment>
        <translation># Урок Vantrel: по паре в строке, x1 y1 x2 y2 x3 y3 x4 y4 и её имя.</translation>
    </message>
    <message>
        <source>It is larger than a lesson can be (%1 KiB).</source>
        <extracomment>Why a file is not opened as a lesson; %1 is the largest size, in KiB.</extracomment>
        <translation>Файл больше, чем может быть урок (%1 КиБ).</translation>
    </message>
    <message>
        <source>It is not a text file in UTF-8.</source>
        <extracomment>Why a file is not opened as a lesson.</extracomment>
        <translation>Это не текстовый файл в UTF-8.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A pair&apos;s place in a lesson, as &quot;3 of 8&quot;.</extracomment>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>%1 of %2: %3</source>
        <extracomment>As above, with the pair&apos;s name: &quot;3 of 8: the T&quot;.</extracomment>
        <translation>%1 из %2: %3</translation>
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
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Open a lesson</source>
        <translation>Открыть урок</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>Не удалось открыть %1: %2.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>Не удалось прочитать %1: %2.</translation>
    </message>
    <message>
        <source>%1 is no lesson. %2</source>
        <translation>%1 — не урок. %2</translation>
    </message>
    <message>
        <source>%1 gives no pair, so no lesson was opened.</source>
        <translation>В %1 нет ни одной пары, урок не открыт.</translation>
    </message>
    <message numerus="yes">
        <source>Of %1, %n pairs are open; these lines give none:</source>
        <extracomment>%1 is the file&apos;s name; %n the number of pairs opened.</extracomment>
        <translation>
            <numerusform>Из %1 открыта %n пара; эти строки не дают пары:</numerusform>
            <numerusform>Из %1 открыты %n пары; эти строки не дают пары:</numerusform>
            <numerusform>Из %1 открыто %n пар; эти строки не дают пары:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The pasted text gives %n pairs, one a line.</source>
        <translation>
            <numerusform>Вставленный текст даёт %n пару, по одной в строке.</numerusform>
            <numerusform>Вставленный текст даёт %n пары, по одной в строке.</numerusform>
            <numerusform>Вставленный текст даёт %n пар, по одной в строке.</numerusform>
        </translation>
    </message>
    <message>
        <source>These lines give none:</source>
        <translation>Эти строки не дают пары:</translation>
    </message>
    <message>
        <source>Paste a lesson</source>
        <translation>Вставить урок</translation>
    </message>
    <message>
        <source>Open as a lesson</source>
        <translation>Открыть как урок</translation>
    </message>
    <message>
        <source>Save the lesson</source>
        <translation>Сохранить урок</translation>
    </message>
    <message>
        <source>The lesson could not be saved as %1: %2.</source>
        <translation>Не удалось сохранить урок как %1: %2.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Строка %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>And %n more lines.</source>
        <extracomment>After the first lines that give no pair: how many more there are.</extracomment>
        <translation>
            <numerusform>И ещё %n строка.</numerusform>
            <numerusform>И ещё %n строки.</numerusform>
            <numerusform>И ещё %n строк.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs that the class added to this lesson are not saved. Save the lesson before another one is opened?</source>
        <extracomment>Asked before another lesson is opened; the buttons are Save, Discard and Cancel.</extracomment>
        <translation>
            <numerusform>%n пара, добавленная классом в этот урок, не сохранена. Сохранить урок, прежде чем открыть другой?</numerusform>
            <numerusform>%n пары, добавленные классом в этот урок, не сохранены. Сохранить урок, прежде чем открыть другой?</numerusform>
            <numerusform>%n пар, добавленных классом в этот урок, не сохранено. Сохранить урок, прежде чем открыть другой?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LessonSettings</name>
    <message>
        <source>&quot;%1&quot; is not a mode; the modes are names, numbers, predict, do and presentation.</source>
        <extracomment>A lesson&apos;s line of modes names one that is none; keep the words of the modes as they are: a lesson file says them in English in every language.</extracomment>
        <translation>«%1» — не режим; режимы: names, numbers, predict, do и presentation.</translation>
    </message>
    <message>
        <source>predict and do are one at a time: name one of them.</source>
        <translation>predict и do включаются по одному: назовите один из них.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a challenge; the challenges are crossing, first-rules-out, both-hold-apart, only-second-rules-out, touching, t, collinear-overlapping, collinear-apart and parallel-apart.</source>
        <extracomment>Keep the challenges&apos; words as they are: a lesson file says them in English.</extracomment>
        <translation>«%1» — не задание; задания: crossing, first-rules-out, both-hold-apart, only-second-rules-out, touching, t, collinear-overlapping, collinear-apart и parallel-apart.</translation>
    </message>
    <message>
        <source>A lesson sets one challenge; this is a second.</source>
        <translation>Урок задаёт одно задание; это уже второе.</translation>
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
        <translation>Объяснение вернулось назад: следующий — шаг %1.</translation>
    </message>
</context>
<context>
    <name>NumbersWindow</name>
    <message>
        <source>Numbers of the test</source>
        <translation>Числа проверки</translation>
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
        <translation>первый отрезок от %1 до %2; второй отрезок от %3 до %4</translation>
    </message>
</context>
<context>
    <name>PairText</name>
    <message>
        <source>a no-break space</source>
        <translation>неразрывный пробел</translation>
    </message>
    <message>
        <source>a figure space</source>
        <translation>цифровой пробел</translation>
    </message>
    <message>
        <source>a thin space</source>
        <translation>тонкий пробел</translation>
    </message>
    <message>
        <source>a zero-width space</source>
        <translation>пробел нулевой ширины</translation>
    </message>
    <message>
        <source>a narrow no-break space</source>
        <translation>узкий неразрывный пробел</translation>
    </message>
    <message>
        <source>a zero-width no-break space</source>
        <translation>неразрывный пробел нулевой ширины</translation>
    </message>
    <message>
        <source>a minus sign, not a hyphen</source>
        <translation>знак минуса, а не дефис</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number (it holds %2); a pair takes eight whole numbers, in the order x1 y1 x2 y2 x3 y3 x4 y4.</source>
        <extracomment>A paste&apos;s problem. %1 is the word as pasted, %2 a character&apos;s code, as U+00A0.</extracomment>
        <translation>«%1» — не целое число (в нём %2); пара — это восемь целых чисел в порядке x1 y1 x2 y2 x3 y3 x4 y4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number (it holds %2, %3); a pair takes eight whole numbers, in the order x1 y1 x2 y2 x3 y3 x4 y4.</source>
        <extracomment>As above; %3 is the character&apos;s name, as &quot;a no-break space&quot;.</extracomment>
        <translation>«%1» — не целое число (в нём %2, %3); пара — это восемь целых чисел в порядке x1 y1 x2 y2 x3 y3 x4 y4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number; a pair takes eight whole numbers, in the order x1 y1 x2 y2 x3 y3 x4 y4.</source>
        <extracomment>A paste&apos;s problem; %1 is the word as pasted.</extracomment>
        <translation>«%1» — не целое число; пара — это восемь целых чисел в порядке x1 y1 x2 y2 x3 y3 x4 y4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; looks like a number with a decimal comma; a pair takes eight whole numbers, in the order x1 y1 x2 y2 x3 y3 x4 y4.</source>
        <extracomment>A paste&apos;s problem; %1 is the spreadsheet&apos;s cell, as &quot;1,5&quot;.</extracomment>
        <translation>«%1» похоже на число с десятичной запятой; пара — это восемь целых чисел в порядке x1 y1 x2 y2 x3 y3 x4 y4.</translation>
    </message>
    <message>
        <source>%1 is %2, outside its range %3 to %4.</source>
        <extracomment>A paste&apos;s problem: %1 is a coordinate&apos;s name, as x1, %2 its number as pasted, %3 and %4 the lowest and highest its field takes.</extracomment>
        <translation>%1 равно %2, вне своего диапазона от %3 до %4.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n numbers; a pair takes eight, in the order x1 y1 x2 y2 x3 y3 x4 y4.</source>
        <extracomment>A paste&apos;s problem: how many numbers it found.</extracomment>
        <translation>
            <numerusform>Найдено %n число; пара — это восемь чисел в порядке x1 y1 x2 y2 x3 y3 x4 y4.</numerusform>
            <numerusform>Найдено %n числа; пара — это восемь чисел в порядке x1 y1 x2 y2 x3 y3 x4 y4.</numerusform>
            <numerusform>Найдено %n чисел; пара — это восемь чисел в порядке x1 y1 x2 y2 x3 y3 x4 y4.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Predictions</name>
    <message>
        <source>%1 and %2 have opposite signs: %3</source>
        <extracomment>Why the answer is right: %1 and %2 are cross products, as &quot;d1 = -17000&quot;; %3 says where the ends lie, as &quot;p3 and p4 lie on opposite sides of the line through p1 and p2.&quot;</extracomment>
        <translation>%1 и %2 разных знаков: %3</translation>
    </message>
    <message>
        <source>%1 and %2 have the same sign: %3</source>
        <translation>%1 и %2 одного знака: %3</translation>
    </message>
    <message>
        <source>%1 and %2 include 0: %3</source>
        <translation>Среди %1 и %2 есть 0: %3</translation>
    </message>
    <message>
        <source>x %1 and %2 overlap</source>
        <extracomment>The rectangles&apos; x ranges, as &quot;100 to 200&quot; each, then their y ranges.</extracomment>
        <translation>по x %1 и %2 перекрываются</translation>
    </message>
    <message>
        <source>x %1 and %2 do not overlap</source>
        <translation>по x %1 и %2 не перекрываются</translation>
    </message>
    <message>
        <source>y %1 and %2 overlap</source>
        <translation>по y %1 и %2 перекрываются</translation>
    </message>
    <message>
        <source>y %1 and %2 do not overlap</source>
        <translation>по y %1 и %2 не перекрываются</translation>
    </message>
    <message>
        <source>The rectangles&apos; ranges: %1, %2.</source>
        <extracomment>Why the answer is right; %1 is what the x ranges do, as &quot;x 100 to 200 and 50 to 150 overlap&quot;, %2 what the y ranges do.</extracomment>
        <translation>Диапазоны прямоугольников: %1, %2.</translation>
    </message>
    <message>
        <source>Do p3 and p4 lie on different sides of the line through p1 and p2, or on it?</source>
        <extracomment>Predict&apos;s question before Step 2, in the question window, which wraps it.</extracomment>
        <translation>Лежат ли p3 и p4 по разные стороны прямой через p1 и p2 или на ней?</translation>
    </message>
    <message>
        <source>Do p1 and p2 lie on different sides of the line through p3 and p4, or on it?</source>
        <translation>Лежат ли p1 и p2 по разные стороны прямой через p3 и p4 или на ней?</translation>
    </message>
    <message>
        <source>Do the two bounding rectangles overlap?</source>
        <translation>Перекрываются ли два ограничивающих прямоугольника?</translation>
    </message>
    <message>
        <source>Do the segments cross?</source>
        <translation>Пересекаются ли отрезки?</translation>
    </message>
    <message>
        <source>On different sides</source>
        <extracomment>Predict&apos;s answers, each on a button of the question window: about 40 characters.</extracomment>
        <translation>По разные стороны</translation>
    </message>
    <message>
        <source>On the same side</source>
        <translation>По одну сторону</translation>
    </message>
    <message>
        <source>On the line</source>
        <translation>На прямой</translation>
    </message>
    <message>
        <source>They overlap</source>
        <translation>Перекрываются</translation>
    </message>
    <message>
        <source>They do not overlap</source>
        <translation>Не перекрываются</translation>
    </message>
    <message>
        <source>They cross</source>
        <translation>Пересекаются</translation>
    </message>
    <message>
        <source>They do not cross</source>
        <translation>Не пересекаются</translation>
    </message>
    <message>
        <source>Both inequalities hold and the bounding rectangles overlap.</source>
        <translation>Оба неравенства верны, и ограничивающие прямоугольники перекрываются.</translation>
    </message>
    <message>
        <source>The test rules the crossing out.</source>
        <translation>Проверка исключает пересечение.</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <extracomment>Predict&apos;s score, as &quot;3 of 4 right&quot;.</extracomment>
        <translation>Верно %1 из %2</translation>
    </message>
    <message>
        <source>Not so: on different sides. %1</source>
        <extracomment>Predict, after a wrong answer: the right one, the two ends lie on different sides of the line; then %1, why, in the stage&apos;s numbers.</extracomment>
        <translation>Не так: они лежат по разные стороны. %1</translation>
    </message>
    <message>
        <source>Not so: on the same side. %1</source>
        <extracomment>Predict, after a wrong answer: both ends lie on the same side of the line; %1 is why.</extracomment>
        <translation>Не так: они лежат по одну сторону. %1</translation>
    </message>
    <message>
        <source>Not so: on the line. %1</source>
        <extracomment>Predict, after a wrong answer: an end lies on the line itself; %1 is why.</extracomment>
        <translation>Не так: конец лежит на прямой. %1</translation>
    </message>
    <message>
        <source>Not so: they overlap. %1</source>
        <extracomment>Predict, after a wrong answer: the two bounding rectangles overlap; %1 is why.</extracomment>
        <translation>Не так: они перекрываются. %1</translation>
    </message>
    <message>
        <source>Not so: they do not overlap. %1</source>
        <extracomment>Predict, after a wrong answer: the two bounding rectangles do not overlap; %1 is why.</extracomment>
        <translation>Не так: они не перекрываются. %1</translation>
    </message>
    <message>
        <source>Not so: they cross. %1</source>
        <extracomment>Predict, after a wrong answer: the segments cross; %1 is why.</extracomment>
        <translation>Не так: они пересекаются. %1</translation>
    </message>
    <message>
        <source>Not so: they do not cross. %1</source>
        <extracomment>Predict, after a wrong answer: the segments do not cross; %1 is why.</extracomment>
        <translation>Не так: они не пересекаются. %1</translation>
    </message>
</context>
<context>
    <name>PresentationWindow</name>
    <message>
        <source>Presentation view</source>
        <translation>Режим показа</translation>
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
        <translation>Выполнено</translation>
    </message>
    <message>
        <source>Not met</source>
        <translation>Не выполнено</translation>
    </message>
    <message>
        <source>First inequality</source>
        <extracomment>A part of the test the answers are counted by.</extracomment>
        <translation>Первое неравенство</translation>
    </message>
    <message>
        <source>Second inequality</source>
        <translation>Второе неравенство</translation>
    </message>
    <message>
        <source>Rectangles</source>
        <translation>Прямоугольники</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>Challenges</source>
        <translation>Задания</translation>
    </message>
    <message>
        <source>this is not a results file: its first line is not the header of one.</source>
        <extracomment>A file given to vantrel --summary whose first line is not a results file&apos;s.</extracomment>
        <translation>это не файл результатов: его первая строка — не заголовок такого файла.</translation>
    </message>
    <message>
        <source>%1 fields, where a row of results has %2.</source>
        <extracomment>%1 and %2 are numbers of fields.</extracomment>
        <translation>полей: %1, а в строке результатов их %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a pair.</source>
        <extracomment>%1 is the pair&apos;s field as the file gives it.</extracomment>
        <translation>«%1» — не пара.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a part of the test, or &quot;%2&quot; not yes or no.</source>
        <translation>«%1» — не часть проверки, или «%2» — не yes и не no.</translation>
    </message>
    <message>
        <source>a quote here is never closed.</source>
        <translation>открытая здесь кавычка так и не закрыта.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A part of the test and its count: %1 is the part, %2 as &quot;12 of 15 right&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The answers that were wrong:</source>
        <translation>Неверные ответы:</translation>
    </message>
    <message>
        <source>%1: %2 Answered: %3. Right: %4.</source>
        <extracomment>An answer that was wrong, in the results window: %1 the pair, %2 the question, %3 the answer given, %4 the right one.</extracomment>
        <translation>%1: %2 Ответ: %3. Верно: %4.</translation>
    </message>
    <message>
        <source>The pairs most often answered wrong:</source>
        <translation>Пары, на которых чаще всего ошибались:</translation>
    </message>
    <message numerus="yes">
        <source>  %n times wrong: %1</source>
        <extracomment>A pair most often answered wrong in the summary; %1 is the pair&apos;s numbers and case.</extracomment>
        <translation>
            <numerusform>  %n раз неверно: %1</numerusform>
            <numerusform>  %n раза неверно: %1</numerusform>
            <numerusform>  %n раз неверно: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsKeeper</name>
    <message>
        <source>Save the results</source>
        <translation>Сохранить результаты</translation>
    </message>
    <message>
        <source>Your name, for the teacher (you may leave it empty):</source>
        <translation>Ваше имя для учителя (можно оставить пустым):</translation>
    </message>
    <message>
        <source>No answers yet: predict each step (F6), do each step yourself (F7), or check a challenge (F8).</source>
        <translation>Ответов пока нет: предсказывайте шаги (F6), выполняйте их сами (F7) или проверьте задание (F8).</translation>
    </message>
    <message>
        <source>Results for a spreadsheet (*.csv)</source>
        <translation>Результаты для электронной таблицы (*.csv)</translation>
    </message>
    <message>
        <source>The results could not be saved as %1: %2.</source>
        <translation>Не удалось сохранить результаты как %1: %2.</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
</context>
<context>
    <name>SegmentCaptions</name>
    <message>
        <source>Coordinates of the first segment:</source>
        <extracomment>Beside the first segment&apos;s fields and its coordinates, 198 px wide: about 45 characters. It ends with a colon in every language: a paste passes over the text before it.</extracomment>
        <translation>Координаты первого отрезка:</translation>
    </message>
    <message>
        <source>Coordinates of the second segment:</source>
        <translation>Координаты второго отрезка:</translation>
    </message>
</context>
<context>
    <name>SpokenWords</name>
    <message>
        <source>the cross product of %1 and %2</source>
        <extracomment>Spoken for &quot;(%1)x(%2)&quot;, the cross product of two vectors, as &quot;p3 minus p1&quot;, where it stands first, as in &quot;the cross product of ... times ...&quot;.</extracomment>
        <translation>векторное произведение %1 и %2</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>Spoken for the &quot;-&quot; between two points, as in &quot;p3 minus p1&quot;.
----------
Spoken for the sign of a negative number, as in &quot;minus 17000&quot;.</extracomment>
        <translation>минус</translation>
    </message>
    <message>
        <source>is at most zero</source>
        <extracomment>Spoken for the &quot;&lt;=0&quot; that ends the Step1 and Step2 messages&apos; inequality, as in &quot;Checking if ... times ... is at most zero&quot;: what the message&apos;s translation keeps of its own words there (a verb, in German &quot;ist&quot;) stays.</extracomment>
        <translation>не больше нуля</translation>
    </message>
    <message>
        <source>&lt;=0 is true</source>
        <extracomment>How the Step1 and Step2 messages write their inequality&apos;s end, exactly as in their translations: it is spoken as &quot;is at most zero&quot; in the words above.</extracomment>
        <translation>&lt;=0</translation>
    </message>
    <message>
        <source>is greater than zero</source>
        <translation>больше нуля</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>Spoken for the &quot;*&quot; of a product.</extracomment>
        <translation>умножить на</translation>
    </message>
    <message>
        <source>equals</source>
        <extracomment>Spoken for the &quot;=&quot; of the numbers window&apos;s lines.</extracomment>
        <translation>равно</translation>
    </message>
    <message>
        <source>equals the cross product of %1 and %2</source>
        <extracomment>Spoken for &quot; = (%1)x(%2)&quot; of the numbers window, as in &quot;d1 equals the cross product of p3 minus p1 and p2 minus p1&quot;: the cross product as what d1 equals.</extracomment>
        <translation>равно векторному произведению %1 и %2</translation>
    </message>
    <message>
        <source>, which is at most zero</source>
        <extracomment>Spoken for &quot;&lt;= 0&quot; after a value in the numbers window&apos;s lines, a clause of its own with its verb, as in &quot;d1 times d2 equals minus 119000000, which is at most zero: holds&quot;.</extracomment>
        <translation>, что не больше нуля</translation>
    </message>
</context>
<context>
    <name>StageDoer</name>
    <message>
        <source>Doing each step yourself: Step asks you to do the stage first; Step again, or Show me, performs it.</source>
        <translation>Самостоятельное выполнение шагов: «Шаг» сначала просит вас выполнить этап; повторный «Шаг» или «Покажи» выполняет его.</translation>
    </message>
    <message>
        <source>Doing each step off.</source>
        <translation>Самостоятельное выполнение выключено.</translation>
    </message>
    <message>
        <source>Corner %1 at x %2, y %3.</source>
        <extracomment>A corner of the rectangle the learner draws, 1 or 2, and where it is now.</extracomment>
        <translation>Угол %1: x %2, y %3.</translation>
    </message>
</context>
<context>
    <name>StageFigures</name>
    <message>
        <source>Save all stages</source>
        <translation>Сохранить все этапы</translation>
    </message>
    <message>
        <source>SVG drawings, sharp at any size (*.svg)</source>
        <translation>Рисунки SVG, чёткие в любом размере (*.svg)</translation>
    </message>
    <message>
        <source>The stages could not be saved as %1: %2.</source>
        <translation>Не удалось сохранить этапы как %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more files</source>
        <extracomment>Said as &quot;Saved to %1 and %n more files&quot;: %1 is the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>%1 и ещё %n файл</numerusform>
            <numerusform>%1 и ещё %n файла</numerusform>
            <numerusform>%1 и ещё %n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>These files exist already: %1. Replace them?</source>
        <translation>Эти файлы уже есть: %1. Заменить их?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>The stages were saved, but %1, of another pair, could not be removed: %2.</source>
        <extracomment>%1 is a file&apos;s place, %2 why it could not be removed.</extracomment>
        <translation>Этапы сохранены, но не удалось удалить %1 от другой пары: %2.</translation>
    </message>
    <message>
        <source>Remove the files of another pair&apos;s later stages, which this pair&apos;s explanation does not reach: %1?</source>
        <extracomment>%1 names the files, a comma between two.</extracomment>
        <translation>Удалить файлы последующих этапов другой пары, до которых объяснение этой пары не доходит: %1?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>These files exist already: %1. Replace them, and remove the files of another pair&apos;s later stages: %2?</source>
        <extracomment>%1 names the files replaced, %2 those removed, a comma between two.</extracomment>
        <translation>Эти файлы уже есть: %1. Заменить их и удалить файлы последующих этапов другой пары: %2?</translation>
    </message>
</context>
<context>
    <name>StageTasks</name>
    <message>
        <source>Not so: %1. Try again.</source>
        <extracomment>A task done wrong; %1 is how to find the right answer, in the stage&apos;s numbers, as &quot;d1 * d2 = -119000000&quot;. The learner answers again.</extracomment>
        <translation>Не так: %1. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Not so. Work it out: %1. Try again.</source>
        <extracomment>A wrong sign of a cross product; %1 is its working, as &quot;d1 = (p3-p1)x(p2-p1) = (-50, 120)x(100, 100)&quot;. Keep the formula as it is.</extracomment>
        <translation>Не так. Посчитайте: %1. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Right: %1 is positive.</source>
        <extracomment>%1 is a cross product with its value, as &quot;d1 = 7000&quot;.</extracomment>
        <translation>Верно: %1 положительно.</translation>
    </message>
    <message>
        <source>Right: %1 is negative.</source>
        <translation>Верно: %1 отрицательно.</translation>
    </message>
    <message>
        <source>Right: %1 is zero.</source>
        <translation>Верно: %1 равно нулю.</translation>
    </message>
    <message>
        <source>Right. %1</source>
        <extracomment>%1 is why, as &quot;d1 = -17000 and d2 = 7000 have opposite signs: p3 and p4 lie on opposite sides of the line through p1 and p2.&quot;</extracomment>
        <translation>Верно. %1</translation>
    </message>
    <message>
        <source>Not so: the x ranges are %1 and %2. Try again.</source>
        <extracomment>%1 and %2 are the two rectangles&apos; x ranges, as &quot;100 to 200&quot;.</extracomment>
        <translation>Не так: диапазоны по x — %1 и %2. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Not so: the y ranges are %1 and %2. Try again.</source>
        <translation>Не так: диапазоны по y — %1 и %2. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Right: %1.</source>
        <extracomment>%1 is what the ranges do, as &quot;x 100 to 200 and 50 to 150 overlap&quot;.</extracomment>
        <translation>Верно: %1.</translation>
    </message>
    <message numerus="yes">
        <source>the left side %n pixels too far left</source>
        <translation>
            <numerusform>левая сторона на %n пиксель левее нужного</numerusform>
            <numerusform>левая сторона на %n пикселя левее нужного</numerusform>
            <numerusform>левая сторона на %n пикселей левее нужного</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the left side %n pixels too far right</source>
        <translation>
            <numerusform>левая сторона на %n пиксель правее нужного</numerusform>
            <numerusform>левая сторона на %n пикселя правее нужного</numerusform>
            <numerusform>левая сторона на %n пикселей правее нужного</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the right side %n pixels too far left</source>
        <translation>
            <numerusform>правая сторона на %n пиксель левее нужного</numerusform>
            <numerusform>правая сторона на %n пикселя левее нужного</numerusform>
            <numerusform>правая сторона на %n пикселей левее нужного</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the right side %n pixels too far right</source>
        <translation>
            <numerusform>правая сторона на %n пиксель правее нужного</numerusform>
            <numerusform>правая сторона на %n пикселя правее нужного</numerusform>
            <numerusform>правая сторона на %n пикселей правее нужного</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the top side %n pixels too high</source>
        <translation>
            <numerusform>верхняя сторона на %n пиксель выше нужного</numerusform>
            <numerusform>верхняя сторона на %n пикселя выше нужного</numerusform>
            <numerusform>верхняя сторона на %n пикселей выше нужного</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the top side %n pixels too low</source>
        <translation>
            <numerusform>верхняя сторона на %n пиксель ниже нужного</numerusform>
            <numerusform>верхняя сторона на %n пикселя ниже нужного</numerusform>
            <numerusform>верхняя сторона на %n пикселей ниже нужного</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the bottom side %n pixels too high</source>
        <translation>
            <numerusform>нижняя сторона на %n пиксель выше нужного</numerusform>
            <numerusform>нижняя сторона на %n пикселя выше нужного</numerusform>
            <numerusform>нижняя сторона на %n пикселей выше нужного</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the bottom side %n pixels too low</source>
        <translation>
            <numerusform>нижняя сторона на %n пиксель ниже нужного</numerusform>
            <numerusform>нижняя сторона на %n пикселя ниже нужного</numerusform>
            <numerusform>нижняя сторона на %n пикселей ниже нужного</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: is it positive, negative or zero?</source>
        <extracomment>A task in the window where the learner does each step; %1 is a cross product, as &quot;d1 = (p3-p1)x(p2-p1)&quot;. Keep the formula as it is.</extracomment>
        <translation>%1: положительно, отрицательно или равно нулю?</translation>
    </message>
    <message>
        <source>Does the first inequality, d1 * d2 &lt;= 0, hold?</source>
        <extracomment>Keep the formula as it is.</extracomment>
        <translation>Верно ли первое неравенство, d1 * d2 &lt;= 0?</translation>
    </message>
    <message>
        <source>Does the second inequality, d3 * d4 &lt;= 0, hold?</source>
        <translation>Верно ли второе неравенство, d3 * d4 &lt;= 0?</translation>
    </message>
    <message>
        <source>Draw the red bounding rectangle of p1p2 on the board: drag from one corner to the other, or choose a corner with 1 or 2 and move it with the arrow keys, with Shift by ten. Then check it.</source>
        <extracomment>The learner draws a segment&apos;s bounding rectangle on the board; the window wraps it.</extracomment>
        <translation>Нарисуйте на доске красный ограничивающий прямоугольник p1p2: протяните от одного угла к другому или выберите угол клавишей 1 или 2 и двигайте его стрелками, с Shift — по десять. Затем проверьте.</translation>
    </message>
    <message>
        <source>Draw the blue bounding rectangle of p3p4 on the board: drag from one corner to the other, or choose a corner with 1 or 2 and move it with the arrow keys, with Shift by ten. Then check it.</source>
        <translation>Нарисуйте на доске синий ограничивающий прямоугольник p3p4: протяните от одного угла к другому или выберите угол клавишей 1 или 2 и двигайте его стрелками, с Shift — по десять. Затем проверьте.</translation>
    </message>
    <message>
        <source>Do the rectangles&apos; x ranges overlap?</source>
        <translation>Перекрываются ли диапазоны прямоугольников по x?</translation>
    </message>
    <message>
        <source>Do the rectangles&apos; y ranges overlap?</source>
        <translation>Перекрываются ли диапазоны прямоугольников по y?</translation>
    </message>
    <message>
        <source>Positive</source>
        <extracomment>A cross product&apos;s sign, on a button of the window where the learner does each step.</extracomment>
        <translation>Положительно</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Отрицательно</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Равно нулю</translation>
    </message>
    <message>
        <source>It holds</source>
        <extracomment>Whether an inequality holds, on a button.</extracomment>
        <translation>Верно</translation>
    </message>
    <message>
        <source>It does not hold</source>
        <translation>Неверно</translation>
    </message>
    <message>
        <source>Not so. %1 Try again.</source>
        <extracomment>The verdict answered wrong; %1 is why it is otherwise. The learner answers again.</extracomment>
        <translation>Не так. %1 Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number: type digits, after a minus sign for a negative value.</source>
        <extracomment>A typed value refused; %1 is what was typed.</extracomment>
        <translation>«%1» — не целое число: введите цифры, для отрицательного значения после знака минус.</translation>
    </message>
    <message>
        <source>%1 lies beyond the 64-bit range, %2 to %3.</source>
        <extracomment>A typed value refused; %1 is what was typed, %2 and %3 the lowest and the highest 64-bit whole numbers.</extracomment>
        <translation>%1 выходит за 64-битный диапазон, от %2 до %3.</translation>
    </message>
    <message>
        <source>%1 is not the value of %2. Try again, or choose its sign.</source>
        <extracomment>%1 is the value typed, %2 the cross product&apos;s name, as &quot;d1&quot;.</extracomment>
        <translation>%1 — не значение %2. Попробуйте ещё раз или выберите знак.</translation>
    </message>
    <message>
        <source>Right: %1. Now choose its sign.</source>
        <extracomment>%1 is the cross product with its value, as &quot;d1 = -17000&quot;.</extracomment>
        <translation>Верно: %1. Теперь выберите знак.</translation>
    </message>
    <message>
        <source>Right: exact, x %1 and y %2.</source>
        <extracomment>The rectangle drawn is the bounding rectangle; %1 and %2 are its ranges, as &quot;100 to 200&quot;.</extracomment>
        <translation>Верно: точно, x %1 и y %2.</translation>
    </message>
</context>
<context>
    <name>StepExplanation</name>
    <message>
        <source>Step1: Checking if (p3-p1)x(p2-p1)*(p4-p1)x(p2-p1)&lt;=0 is true.</source>
        <extracomment>p1 to p4 are the segments&apos; ends, x the cross product, * times; keep the formula as it is. It fits the status line, 464 px wide: about 100 characters.</extracomment>
        <translation>Шаг 1: проверяем, верно ли, что (p3-p1)x(p2-p1)*(p4-p1)x(p2-p1)&lt;=0.</translation>
    </message>
    <message>
        <source>Step2: The first inequality is true. Checking if (p1-p3)x(p4-p3)*(p2-p3)x(p4-p3)&lt;=0 is true.</source>
        <extracomment>Keep the formula as it is. It fits the status line, 464 px wide: about 100 characters.</extracomment>
        <translation>Шаг 2: первое неравенство верно. Проверяем, верно ли, что (p1-p3)x(p4-p3)*(p2-p3)x(p4-p3)&lt;=0.</translation>
    </message>
    <message>
        <source>Step2: The first inequality is not true. Segments are not crossing.</source>
        <extracomment>The status line is 464 px wide: about 100 characters.</extracomment>
        <translation>Шаг 2: первое неравенство неверно. Отрезки не пересекаются.</translation>
    </message>
    <message>
        <source>Step3: Both of inequalities are true. Checking if rectangles are crossing.</source>
        <extracomment>The rectangles are the segments&apos; bounding rectangles. The status line is 464 px wide: about 100 characters.</extracomment>
        <translation>Шаг 3: оба неравенства верны. Проверяем, перекрываются ли прямоугольники.</translation>
    </message>
    <message>
        <source>Step3: The second inequality is not true. Segments are not crossing.</source>
        <extracomment>The status line is 464 px wide: about 100 characters.</extracomment>
        <translation>Шаг 3: второе неравенство неверно. Отрезки не пересекаются.</translation>
    </message>
    <message>
        <source>Step4: Rectangles are crossing.</source>
        <extracomment>The segments&apos; bounding rectangles overlap. The status line: about 100 characters.</extracomment>
        <translation>Шаг 4: прямоугольники перекрываются.</translation>
    </message>
    <message>
        <source>Step4: Rectangles are not crossing. Segments are not crossing.</source>
        <extracomment>The status line is 464 px wide: about 100 characters.</extracomment>
        <translation>Шаг 4: прямоугольники не перекрываются. Отрезки не пересекаются.</translation>
    </message>
    <message>
        <source>Step5: Rectangles are crossing, the first and second inequalities are true. Segments are crossing.</source>
        <extracomment>The status line is 464 px wide: about 100 characters.</extracomment>
        <translation>Шаг 5: прямоугольники перекрываются, оба неравенства верны. Отрезки пересекаются.</translation>
    </message>
    <message>
        <source>Step waits at Step%1, which this pair does not reach: it fails the first inequality (d1 * d2 &gt; 0). Restart the explanation, or Clear, begins again at Step1.</source>
        <extracomment>The pair was replaced in the middle of an explanation by one that stops before that stage. %1 is the stage&apos;s number; keep the formula as it is.</extracomment>
        <translation>«Шаг» ждёт на шаге %1, до которого эта пара не доходит: для неё неверно первое неравенство (d1 * d2 &gt; 0). «Начать объяснение заново» или «Очистить» начинает снова с шага 1.</translation>
    </message>
    <message>
        <source>Step waits at Step%1, which this pair does not reach: it fails the second inequality (d3 * d4 &gt; 0). Restart the explanation, or Clear, begins again at Step1.</source>
        <extracomment>As above, for the second inequality.</extracomment>
        <translation>«Шаг» ждёт на шаге %1, до которого эта пара не доходит: для неё неверно второе неравенство (d3 * d4 &gt; 0). «Начать объяснение заново» или «Очистить» начинает снова с шага 1.</translation>
    </message>
    <message>
        <source>Step waits at Step%1, which this pair does not reach: it has rectangles that do not cross. Restart the explanation, or Clear, begins again at Step1.</source>
        <extracomment>As above, for a pair whose bounding rectangles do not overlap.</extracomment>
        <translation>«Шаг» ждёт на шаге %1, до которого эта пара не доходит: её прямоугольники не перекрываются. «Начать объяснение заново» или «Очистить» начинает снова с шага 1.</translation>
    </message>
</context>
<context>
    <name>StepNumbers</name>
    <message>
        <source>%1 &lt;= 0: holds</source>
        <extracomment>%1 is &quot;d1 * d2 = -119000000&quot;, a product of two cross products; keep &quot;&lt;= 0&quot;.</extracomment>
        <translation>%1 &lt;= 0: верно</translation>
    </message>
    <message>
        <source>%1 &lt;= 0: does not hold</source>
        <translation>%1 &lt;= 0: неверно</translation>
    </message>
    <message>
        <source>first: x %1, y %2</source>
        <extracomment>The first segment&apos;s bounding rectangle: %1 its x range, %2 its y range, as &quot;100..200&quot;.</extracomment>
        <translation>первый: x %1, y %2</translation>
    </message>
    <message>
        <source>second: x %1, y %2</source>
        <extracomment>As above, for the second segment&apos;s rectangle.</extracomment>
        <translation>второй: x %1, y %2</translation>
    </message>
    <message>
        <source>x ranges overlap, y ranges overlap</source>
        <extracomment>The two bounding rectangles&apos; x ranges and their y ranges.</extracomment>
        <translation>диапазоны по x перекрываются, диапазоны по y перекрываются</translation>
    </message>
    <message>
        <source>x ranges overlap, y ranges do not overlap</source>
        <translation>диапазоны по x перекрываются, диапазоны по y не перекрываются</translation>
    </message>
    <message>
        <source>x ranges do not overlap, y ranges overlap</source>
        <translation>диапазоны по x не перекрываются, диапазоны по y перекрываются</translation>
    </message>
    <message>
        <source>x ranges do not overlap, y ranges do not overlap</source>
        <translation>диапазоны по x не перекрываются, диапазоны по y не перекрываются</translation>
    </message>
    <message>
        <source>Decided by d1 * d2 &gt; 0: the segments do not cross.</source>
        <translation>Решено по d1 * d2 &gt; 0: отрезки не пересекаются.</translation>
    </message>
    <message>
        <source>Decided by d3 * d4 &gt; 0: the segments do not cross.</source>
        <translation>Решено по d3 * d4 &gt; 0: отрезки не пересекаются.</translation>
    </message>
    <message>
        <source>Decided by the rectangles, which do not cross: the segments do not cross.</source>
        <translation>Решено по прямоугольникам, которые не перекрываются: отрезки не пересекаются.</translation>
    </message>
    <message>
        <source>Decided by both inequalities and the rectangles: the segments cross.</source>
        <translation>Решено по обоим неравенствам и прямоугольникам: отрезки пересекаются.</translation>
    </message>
    <message>
        <source>Press Step to see the numbers of the test.</source>
        <translation>Нажмите «Шаг», чтобы увидеть числа проверки.</translation>
    </message>
    <message>
        <source>Press Step and answer its question to see the numbers of the test.</source>
        <translation>Нажмите «Шаг» и ответьте на вопрос, чтобы увидеть числа проверки.</translation>
    </message>
    <message>
        <source>Click the ends still to place on the board: p2, then p3 and p4.</source>
        <extracomment>Point entry: p1 to p4 are the ends the board&apos;s clicks place.</extracomment>
        <translation>Щёлкните на доске оставшиеся концы: p2, затем p3 и p4.</translation>
    </message>
    <message>
        <source>Click the ends still to place on the board: p3, then p4.</source>
        <translation>Щёлкните на доске оставшиеся концы: p3, затем p4.</translation>
    </message>
    <message>
        <source>Click the end still to place on the board: p4.</source>
        <translation>Щёлкните на доске оставшийся конец: p4.</translation>
    </message>
    <message>
        <source>Define a pair first: type its ends and press Construct, press Random, or click four points on the board.</source>
        <translation>Сначала задайте пару: введите её концы и нажмите «Построить», нажмите «Случайно» или щёлкните четыре точки на доске.</translation>
    </message>
</context>
<context>
    <name>StepPredictor</name>
    <message>
        <source>Right. %1</source>
        <translation>Верно. %1</translation>
    </message>
    <message>
        <source>Predict the step</source>
        <translation>Предскажите шаг</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Vantrel (by the Vantrel authors)</source>
        <extracomment>The main window&apos;s title: about 120 characters.</extracomment>
        <translation>Vantrel (авторы Vantrel)</translation>
    </message>
    <message>
        <source>Drawing board</source>
        <translation>Доска для рисования</translation>
    </message>
    <message>
        <source>Random</source>
        <extracomment>A button 105 px wide: about 20 characters.</extracomment>
        <translation>Случайно</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>A button 105 px wide: about 20 characters.</extracomment>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>A button 105 px wide: about 20 characters.</extracomment>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>A button 105 px wide: about 20 characters.</extracomment>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button 105 px wide: about 20 characters.</extracomment>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Construct</source>
        <extracomment>A button 105 px wide: about 20 characters.</extracomment>
        <translation>Построить</translation>
    </message>
    <message>
        <source>x1, first segment</source>
        <translation>x1, первый отрезок</translation>
    </message>
    <message>
        <source>x2, first segment</source>
        <translation>x2, первый отрезок</translation>
    </message>
    <message>
        <source>y1, first segment</source>
        <translation>y1, первый отрезок</translation>
    </message>
    <message>
        <source>y2, first segment</source>
        <translation>y2, первый отрезок</translation>
    </message>
    <message>
        <source>x3, second segment</source>
        <translation>x3, второй отрезок</translation>
    </message>
    <message>
        <source>x4, second segment</source>
        <translation>x4, второй отрезок</translation>
    </message>
    <message>
        <source>y3, second segment</source>
        <translation>y3, второй отрезок</translation>
    </message>
    <message>
        <source>y4, second segment</source>
        <translation>y4, второй отрезок</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Вывод</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>here.</source>
        <extracomment>The link to the page on the algorithm, where the first line&apos;s sentence puts it: about 6 characters.</extracomment>
        <translation>здесь.</translation>
    </message>
    <message>
        <source>You can use one of three methods to define coordinates of segments:</source>
        <extracomment>A line 402 px wide: about 90 characters.</extracomment>
        <translation>Пару можно задать одним из трёх способов:</translation>
    </message>
    <message>
        <source>1. Press &quot;random&quot; to choose random coordinates; </source>
        <extracomment>A line 288 px wide: about 62 characters.</extracomment>
        <translation>1. Нажмите «Случайно» для случайных координат;</translation>
    </message>
    <message>
        <source>2. Set up coordinates of segments and press &quot;Construct&quot;;</source>
        <extracomment>A line 336 px wide: about 75 characters.</extracomment>
        <translation>2. Введите координаты и нажмите «Построить»;</translation>
    </message>
    <message>
        <source>3. Set up four points by the way of pressing on special part of program`s window.</source>
        <extracomment>A line that ends at the window&apos;s edge: 425 px, about 95 characters.</extracomment>
        <translation>3. Щёлкните четыре точки на доске в окне программы.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A button 97 px wide: about 18 characters.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Vantrel %1, by the Vantrel authors</source>
        <extracomment>%1 is the program&apos;s version, as 1.1. A line 186 px wide: about 40 characters.</extracomment>
        <translation>Vantrel %1, авторы Vantrel</translation>
    </message>
    <message>
        <source>This viewer shows if segments are crossing or not. Description of the algorithm is %1</source>
        <extracomment>The first line of the help window; %1 is the link to the page on the algorithm, &quot;here.&quot;, placed where the language puts it. Up to the link 390 px, about 85 characters.</extracomment>
        <translation>Программа показывает, пересекаются ли отрезки. Описание алгоритма — %1</translation>
    </message>
</context>
<context>
    <name>TactileFigure</name>
    <message>
        <source>Vantrel figure for tactile printing</source>
        <translation>Рисунок Vantrel для рельефной печати</translation>
    </message>
    <message>
        <source>An empty board.</source>
        <translation>Пустая доска.</translation>
    </message>
</context>
<context>
    <name>TaskWindow</name>
    <message>
        <source>Do the step</source>
        <translation>Выполните шаг</translation>
    </message>
    <message>
        <source>Its value, if you have worked it out (Enter checks it):</source>
        <translation>Его значение, если вы его вычислили (Enter проверяет):</translation>
    </message>
    <message>
        <source>Check the rectangle</source>
        <translation>Проверить прямоугольник</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Покажи</translation>
    </message>
    <message>
        <source>Step performs the stage too</source>
        <translation>«Шаг» тоже выполняет этап</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>Segments are crossing</source>
        <extracomment>The verdict, which a screen reader reads, in a label 200 px wide: about 45 characters.</extracomment>
        <translation>Отрезки пересекаются</translation>
    </message>
    <message>
        <source>Segments are not crossing</source>
        <translation>Отрезки не пересекаются</translation>
    </message>
</context>
<context>
    <name>WindowCommands</name>
    <message>
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Шаг назад</translation>
    </message>
    <message>
        <source>Restart the explanation</source>
        <translation>Начать объяснение заново</translation>
    </message>
    <message>
        <source>Open a lesson...</source>
        <translation>Открыть урок...</translation>
    </message>
    <message>
        <source>Next pair</source>
        <translation>Следующая пара</translation>
    </message>
    <message>
        <source>Previous pair</source>
        <translation>Предыдущая пара</translation>
    </message>
    <message>
        <source>Names and vectors</source>
        <translation>Имена и векторы</translation>
    </message>
    <message>
        <source>Numbers of the test</source>
        <translation>Числа проверки</translation>
    </message>
    <message>
        <source>Move the ends</source>
        <translation>Перемещать концы</translation>
    </message>
    <message>
        <source>Predict each step</source>
        <translation>Предсказывать шаги</translation>
    </message>
    <message>
        <source>Presentation view</source>
        <translation>Режим показа</translation>
    </message>
    <message>
        <source>Paste a pair</source>
        <translation>Вставить пару</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Save the figure...</source>
        <translation>Сохранить рисунок...</translation>
    </message>
    <message>
        <source>Save for tactile printing...</source>
        <translation>Сохранить для рельефной печати...</translation>
    </message>
    <message>
        <source>Save all stages...</source>
        <translation>Сохранить все этапы...</translation>
    </message>
    <message>
        <source>Save the lesson...</source>
        <translation>Сохранить урок...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>The next stage of the test; %1 steps back</source>
        <translation>Следующий этап проверки; %1 — шаг назад</translation>
    </message>
    <message>
        <source>Draw the typed pair; %1 pastes a pair</source>
        <translation>Построить введённую пару; %1 вставляет пару</translation>
    </message>
    <message>
        <source>Open the help window (%1)</source>
        <translation>Открыть окно справки (%1)</translation>
    </message>
    <message>
        <source>End the program (%1)</source>
        <translation>Завершить программу (%1)</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Примеры</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Do each step yourself</source>
        <translation>Выполнять шаги самостоятельно</translation>
    </message>
    <message>
        <source>Check the challenge</source>
        <translation>Проверить задание</translation>
    </message>
    <message>
        <source>Challenges</source>
        <translation>Задания</translation>
    </message>
    <message>
        <source>Undo the pair</source>
        <translation>Отменить пару</translation>
    </message>
    <message>
        <source>Redo the pair</source>
        <translation>Вернуть пару</translation>
    </message>
    <message>
        <source>Results...</source>
        <translation>Результаты...</translation>
    </message>
    <message>
        <source>Save the results...</source>
        <translation>Сохранить результаты...</translation>
    </message>
    <message>
        <source>Introduction to the test</source>
        <translation>Введение в проверку</translation>
    </message>
</context>
</TS>
