<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AccessibleMenu</name>
    <message>
        <source>not checked</source>
        <translation>no marcado</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>Board cleared. Type a pair into the fields and press Construct, or press Random, or click four points on the board.</source>
        <translation>Tablero borrado. Escriba un par en los campos y pulse Construir, pulse Aleatorio o haga clic en cuatro puntos del tablero.</translation>
    </message>
    <message>
        <source>Stepped back: Step%1 comes next.</source>
        <translation>Paso atrás: sigue el paso %1.</translation>
    </message>
    <message>
        <source>Stepped back to Step %1. %2</source>
        <translation>De vuelta al paso %1. %2</translation>
    </message>
    <message>
        <source>Explanation restarted: Step1 comes next.</source>
        <translation>Explicación reiniciada: sigue el paso 1.</translation>
    </message>
    <message>
        <source>Names and vectors shown.</source>
        <translation>Nombres y vectores visibles.</translation>
    </message>
    <message>
        <source>Names and vectors hidden.</source>
        <translation>Nombres y vectores ocultos.</translation>
    </message>
    <message>
        <source>Moving the ends: drag an end on the board, or on the board choose one with 1 to 4 and move it with the arrow keys, with Shift by ten.</source>
        <translation>Mover los extremos: arrastre un extremo en el tablero, o elija uno con 1 a 4 y muévalo con las flechas, con Mayús de diez en diez.</translation>
    </message>
    <message>
        <source>Moving the ends off.</source>
        <translation>Mover los extremos: desactivado.</translation>
    </message>
    <message>
        <source>p%1 chosen, at x %2, y %3.</source>
        <translation>p%1 elegido, en x %2, y %3.</translation>
    </message>
    <message>
        <source>Predicting each step: Step asks first what the stage will tell.</source>
        <translation>Predecir cada paso: Paso pregunta primero qué mostrará la etapa.</translation>
    </message>
    <message>
        <source>Predicting off.</source>
        <translation>Predicción desactivada.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>An answer after its question, said with its key: %1 the key, %2 the answer.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Saved to %1.</source>
        <translation>Guardado como %1.</translation>
    </message>
    <message>
        <source>the board cleared for four clicks</source>
        <extracomment>What undo or redo shows again: a pair, as &quot;first segment from 100, 100 to 200, 200; second segment from ...&quot;, or the board cleared.</extracomment>
        <translation>el tablero borrado para cuatro clics</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <translation>Deshecho: %1.</translation>
    </message>
    <message>
        <source>Redone: %1.</source>
        <translation>Rehecho: %1.</translation>
    </message>
    <message>
        <source>Lesson: %1. %2</source>
        <extracomment>A lesson opened: %1 is its title, %2 its first pair with its place.</extracomment>
        <translation>Lección: %1. %2</translation>
    </message>
    <message>
        <source>The explanation is complete: %1 restarts it.</source>
        <extracomment>Step pressed at a conclusion: %1 is the key of Restart the explanation, as &quot;Home&quot;.</extracomment>
        <translation>La explicación está completa: %1 la reinicia.</translation>
    </message>
    <message>
        <source>This is the last pair of the lesson.</source>
        <translation>Este es el último par de la lección.</translation>
    </message>
    <message>
        <source>This is the first pair of the lesson.</source>
        <translation>Este es el primer par de la lección.</translation>
    </message>
    <message>
        <source>The fields do not show the pair on the board: Construct would draw theirs instead.</source>
        <translation>Los campos no muestran el par del tablero: Construir dibujaría el suyo en su lugar.</translation>
    </message>
    <message>
        <source>Vantrel shows whether two segments cross and explains the test step by step. Press Random, or type a pair and press Construct, then press Step. Shift+F10 opens the menu with every command and its key; Shift+F1 opens an introduction to the test.</source>
        <translation>Vantrel muestra si dos segmentos se cruzan y explica la prueba paso a paso. Pulse Aleatorio, o escriba un par y pulse Construir; luego pulse Paso. Mayús+F10 abre el menú con cada orden y su tecla; Mayús+F1 abre una introducción a la prueba.</translation>
    </message>
</context>
<context>
    <name>BoardExchange</name>
    <message>
        <source>Paste a pair</source>
        <translation>Pegar un par</translation>
    </message>
    <message>
        <source>Nothing was pasted. %1</source>
        <extracomment>%1 says why, as &quot;Found 3 numbers; a pair takes eight, ...&quot;.</extracomment>
        <translation>No se pegó nada. %1</translation>
    </message>
    <message>
        <source>Save the figure</source>
        <translation>Guardar la figura</translation>
    </message>
</context>
<context>
    <name>ChallengeChecker</name>
    <message>
        <source>Check the pair</source>
        <extracomment>The one answer of the challenge window, on its button.</extracomment>
        <translation>Comprobar el par</translation>
    </message>
    <message>
        <source>No pair is shown yet: define one, then check it.</source>
        <translation>Todavía no se muestra ningún par: defina uno y compruébelo.</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>Reto</translation>
    </message>
</context>
<context>
    <name>Challenges</name>
    <message>
        <source>The first inequality rules the crossing out: %1</source>
        <extracomment>%1 is the first inequality&apos;s reason, as &quot;d1 = 5 and d2 = 7 have the same sign: p3 and p4 lie on the same side of the line through p1 and p2.&quot;</extracomment>
        <translation>La primera desigualdad descarta el corte: %1</translation>
    </message>
    <message>
        <source>The second inequality rules the crossing out: %1</source>
        <translation>La segunda desigualdad descarta el corte: %1</translation>
    </message>
    <message>
        <source>The segments meet. %1</source>
        <extracomment>%1 is &quot;Both inequalities hold and the bounding rectangles overlap.&quot;</extracomment>
        <translation>Los segmentos se encuentran. %1</translation>
    </message>
    <message>
        <source>The segments do not lie on one line: %1 is not 0.</source>
        <extracomment>%1 is a cross product that is not 0, as &quot;d1 = -17000&quot;.</extracomment>
        <translation>Los segmentos no son colineales: %1 no es 0.</translation>
    </message>
    <message>
        <source>The segments lie on one line: d1 to d4 are all 0.</source>
        <translation>Los segmentos son colineales: d1 a d4 valen todos 0.</translation>
    </message>
    <message>
        <source>The first inequality holds: %1</source>
        <extracomment>%1 is why, as &quot;d1 = -17000 and d2 = 7000 have opposite signs: ...&quot;</extracomment>
        <translation>La primera desigualdad se cumple: %1</translation>
    </message>
    <message>
        <source>The second inequality holds: %1</source>
        <translation>La segunda desigualdad se cumple: %1</translation>
    </message>
    <message>
        <source>The segments meet, but not at an end of both.</source>
        <translation>Los segmentos se encuentran, pero no en un extremo común.</translation>
    </message>
    <message>
        <source>The segments lie on one line and share more than an end.</source>
        <translation>Los segmentos son colineales y comparten más que un extremo.</translation>
    </message>
    <message>
        <source>The segments meet at an end of both: they touch, they make no T.</source>
        <translation>Los segmentos se encuentran en un extremo común: se tocan, no forman una T.</translation>
    </message>
    <message>
        <source>None of d1 to d4 is 0: no end lies on the other segment, the segments cross inside both.</source>
        <translation>Ninguno de d1 a d4 es 0: ningún extremo está sobre el otro segmento, los segmentos se cortan en el interior de ambos.</translation>
    </message>
    <message>
        <source>The segments lie on one line but share only a point.</source>
        <translation>Los segmentos son colineales pero solo comparten un punto.</translation>
    </message>
    <message>
        <source>(p2-p1)x(p4-p3) = %1 is not 0: the segments are not parallel.</source>
        <extracomment>%1 is the cross product of the two segments&apos; directions; keep the formula.</extracomment>
        <translation>(p2-p1)x(p4-p3) = %1 no es 0: los segmentos no son paralelos.</translation>
    </message>
    <message>
        <source>A pair whose segments cross</source>
        <extracomment>A challenge, in the Challenges menu: the learner builds such a pair.</extracomment>
        <translation>Un par cuyos segmentos se cortan</translation>
    </message>
    <message>
        <source>A pair that the first inequality rules out</source>
        <translation>Un par que la primera desigualdad descarta</translation>
    </message>
    <message>
        <source>Both inequalities hold but the segments do not cross</source>
        <translation>Ambas desigualdades se cumplen pero los segmentos no se cortan</translation>
    </message>
    <message>
        <source>Only the second inequality rules the crossing out</source>
        <translation>Solo la segunda desigualdad descarta el corte</translation>
    </message>
    <message>
        <source>Touching at an end</source>
        <translation>Tocándose en un extremo</translation>
    </message>
    <message>
        <source>A T: one end on the other segment</source>
        <translation>Una T: un extremo sobre el otro segmento</translation>
    </message>
    <message>
        <source>Collinear and overlapping</source>
        <translation>Colineales y superpuestos</translation>
    </message>
    <message>
        <source>Collinear and apart</source>
        <translation>Colineales y separados</translation>
    </message>
    <message>
        <source>Parallel and apart</source>
        <translation>Paralelos y separados</translation>
    </message>
    <message>
        <source>Met: this pair is an answer to &quot;%1&quot;.</source>
        <extracomment>A check of the pair built; %1 is the challenge, as &quot;Touching at an end&quot;.</extracomment>
        <translation>Conseguido: este par responde a «%1».</translation>
    </message>
    <message>
        <source>Not yet. %1</source>
        <extracomment>%1 is what the test says of the pair, in its numbers.</extracomment>
        <translation>Todavía no. %1</translation>
    </message>
    <message>
        <source>The rectangles do not overlap. %1</source>
        <extracomment>%1 is &quot;The rectangles&apos; ranges: x 100 to 200 and 300 to 400 do not overlap, ...&quot;.</extracomment>
        <translation>Los rectángulos no se superponen. %1</translation>
    </message>
    <message>
        <source>A segment whose ends coincide has no direction: it cannot be parallel.</source>
        <translation>Un segmento cuyos extremos coinciden no tiene dirección: no puede ser paralelo.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Qt&apos;s own options, taken by Qt as by any Qt program:</source>
        <translation>Opciones propias de Qt, que Qt toma como en cualquier programa Qt:</translation>
    </message>
    <message>
        <source>Shows whether two line segments cross and explains the cross-product test step by step.</source>
        <extracomment>The first line of vantrel --help.</extracomment>
        <translation>Muestra si dos segmentos se cortan y explica paso a paso la prueba del producto vectorial.</translation>
    </message>
    <message>
        <source>Start with this pair in the coordinate fields, drawn as Construct draws it; each x from %1 to %2, each y from %1 to %3.</source>
        <extracomment>vantrel --help: %1 is the lowest coordinate, %2 the highest x, %3 the highest y.</extracomment>
        <translation>Empezar con este par en los campos de coordenadas, dibujado como con Construir; cada x de %1 a %2, cada y de %1 a %3.</translation>
    </message>
    <message>
        <source>Start with this lesson, a text file of pairs, one a line, at its first pair.</source>
        <translation>Empezar con esta lección, un archivo de texto de pares, uno por línea, en su primer par.</translation>
    </message>
    <message>
        <source>--summary takes the results files to sum.</source>
        <translation>--summary espera los archivos de resultados que hay que sumar.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>vantrel --summary: %1 is a file&apos;s name, %2 why it could not be read.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <extracomment>vantrel --summary: %1 is a file&apos;s name, %2 a line&apos;s number, %3 what is wrong.</extracomment>
        <translation>%1, línea %2: %3</translation>
    </message>
    <message>
        <source>Print, without a window, the results files given summed: each part of the test right of asked, and the pairs most often wrong.</source>
        <extracomment>vantrel --help: the option that sums a class&apos;s results files, given after it.</extracomment>
        <translation>Muestra, sin ventana, la suma de los archivos de resultados dados: cada parte de la prueba, acertadas de planteadas, y los pares que más veces se fallaron.</translation>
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
        <translation>Tablero</translation>
    </message>
</context>
<context>
    <name>ExamplePairs</name>
    <message>
        <source>Crossing</source>
        <translation>Secantes</translation>
    </message>
    <message>
        <source>Apart</source>
        <translation>Separados</translation>
    </message>
    <message>
        <source>Apart, across the first&apos;s line</source>
        <extracomment>An example&apos;s name: the segments lie apart, though the second crosses the line through the first (beyond the first segment&apos;s ends).</extracomment>
        <translation>Separados, el segundo corta la recta del primero</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>Paralelos</translation>
    </message>
    <message>
        <source>Touching at an end</source>
        <translation>Tocándose en un extremo</translation>
    </message>
    <message>
        <source>One end on the other segment (a T)</source>
        <translation>Un extremo sobre el otro segmento (una T)</translation>
    </message>
    <message>
        <source>Collinear and overlapping</source>
        <translation>Colineales y superpuestos</translation>
    </message>
    <message>
        <source>Collinear and apart</source>
        <translation>Colineales y separados</translation>
    </message>
</context>
<context>
    <name>FigureCaption</name>
    <message>
        <source>Vantrel figure</source>
        <extracomment>A saved figure&apos;s title when its pair has no name.</extracomment>
        <translation>Figura de Vantrel</translation>
    </message>
    <message>
        <source>%1, before Step 1</source>
        <extracomment>A saved figure&apos;s title: %1 is the pair&apos;s name, as &quot;Crossing&quot;.</extracomment>
        <translation>%1, antes del paso 1</translation>
    </message>
    <message>
        <source>%1, after Step %2</source>
        <extracomment>As above; %2 is the number of the last Step shown.</extracomment>
        <translation>%1, después del paso %2</translation>
    </message>
</context>
<context>
    <name>FigureFile</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing, sharp at any size (*.svg)</source>
        <translation>Dibujo SVG, nítido a cualquier tamaño (*.svg)</translation>
    </message>
    <message>
        <source>The figure could not be saved as %1: %2.</source>
        <translation>No se pudo guardar la figura como %1: %2.</translation>
    </message>
    <message>
        <source>Save the figure</source>
        <translation>Guardar la figura</translation>
    </message>
    <message>
        <source>Save for tactile printing</source>
        <translation>Guardar para impresión en relieve</translation>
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
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 and %2 both lie on the line through %3 and %4.</source>
        <extracomment>%1 to %4 are ends of the segments, as p3 and p4, p1 and p2.</extracomment>
        <translation>%1 y %2 están ambos sobre la recta que pasa por %3 y %4.</translation>
    </message>
    <message>
        <source>%1 lies on the line through %2 and %3.</source>
        <extracomment>%1 to %3 are ends of the segments, as p3, p1 and p2.</extracomment>
        <translation>%1 está sobre la recta que pasa por %2 y %3.</translation>
    </message>
    <message>
        <source>%1 and %2 lie on opposite sides of the line through %3 and %4.</source>
        <translation>%1 y %2 están a lados opuestos de la recta que pasa por %3 y %4.</translation>
    </message>
    <message>
        <source>%1 and %2 lie on the same side of the line through %3 and %4.</source>
        <translation>%1 y %2 están del mismo lado de la recta que pasa por %3 y %4.</translation>
    </message>
    <message>
        <source>p1, first segment&apos;s first end, %1</source>
        <extracomment>The figure&apos;s parts, as a screen reader names them; %1 is the point, as &quot;x 100, y 120&quot;.</extracomment>
        <translation>p1, primer extremo del primer segmento, %1</translation>
    </message>
    <message>
        <source>p2, first segment&apos;s second end, %1</source>
        <translation>p2, segundo extremo del primer segmento, %1</translation>
    </message>
    <message>
        <source>p3, second segment&apos;s first end, %1</source>
        <translation>p3, primer extremo del segundo segmento, %1</translation>
    </message>
    <message>
        <source>p4, second segment&apos;s second end, %1</source>
        <translation>p4, segundo extremo del segundo segmento, %1</translation>
    </message>
    <message>
        <source>first segment, from p1 to p2</source>
        <translation>primer segmento, de p1 a p2</translation>
    </message>
    <message>
        <source>second segment, from p3 to p4</source>
        <translation>segundo segmento, de p3 a p4</translation>
    </message>
    <message>
        <source>Two segments: the first from %1 to %2, the second from %3 to %4.</source>
        <extracomment>%1 to %4 are the points, as &quot;x 100, y 120&quot;.</extracomment>
        <translation>Dos segmentos: el primero de %1 a %2, el segundo de %3 a %4.</translation>
    </message>
    <message>
        <source>first segment&apos;s bounding rectangle, x %1, y %2</source>
        <extracomment>%1 is the x range, %2 the y range, as &quot;100 to 200&quot;.</extracomment>
        <translation>rectángulo delimitador del primer segmento, x %1, y %2</translation>
    </message>
    <message>
        <source>second segment&apos;s bounding rectangle, x %1, y %2</source>
        <translation>rectángulo delimitador del segundo segmento, x %1, y %2</translation>
    </message>
    <message>
        <source>The bounding rectangles overlap.</source>
        <translation>Los rectángulos delimitadores se superponen.</translation>
    </message>
    <message>
        <source>The bounding rectangles do not overlap.</source>
        <translation>Los rectángulos delimitadores no se superponen.</translation>
    </message>
    <message>
        <source>The segments cross.</source>
        <translation>Los segmentos se cortan.</translation>
    </message>
    <message>
        <source>The segments do not cross.</source>
        <translation>Los segmentos no se cortan.</translation>
    </message>
</context>
<context>
    <name>FigureSaves</name>
    <message>
        <source>Lesson: %1. %2</source>
        <extracomment>A saved figure&apos;s description: %1 is the lesson&apos;s title, %2 what the figure shows.</extracomment>
        <translation>Lección: %1. %2</translation>
    </message>
</context>
<context>
    <name>IntroductionWindow</name>
    <message>
        <source>Introduction to the test</source>
        <translation>Introducción a la prueba</translation>
    </message>
    <message>
        <source>The cross product</source>
        <translation>El producto vectorial</translation>
    </message>
    <message>
        <source>Two vectors (a, b) and (c, d) have the cross product a times d minus b times c, a single number. For (-50, 120) and (100, 100) it is -50 times 100 minus 120 times 100, which is -17000.</source>
        <translation>Dos vectores (a, b) y (c, d) tienen como producto vectorial a por d menos b por c, un solo número. Para (-50, 120) y (100, 100) es -50 por 100 menos 120 por 100, es decir, -17000.</translation>
    </message>
    <message>
        <source>Which side of a line</source>
        <translation>A qué lado de una recta</translation>
    </message>
    <message>
        <source>The cross product d1 of p3 minus p1 and p2 minus p1 tells where p3 lies against the line through p1 and p2: on one side when it is positive, on the other side when it is negative, and on the line itself when it is zero.</source>
        <translation>El producto vectorial d1 de p3 menos p1 y p2 menos p1 dice dónde está p3 respecto de la recta que pasa por p1 y p2: a un lado si es positivo, al otro si es negativo y sobre la propia recta si es cero.</translation>
    </message>
    <message>
        <source>On the board x grows to the right and y grows downwards, as on a screen: 0, 0 is the top left corner. So the sides are mirrored against a drawing whose y grows upwards; the test compares only signs, and it does not matter.</source>
        <translation>En el tablero x crece hacia la derecha e y crece hacia abajo, como en una pantalla: 0, 0 es la esquina superior izquierda. Por eso los lados quedan reflejados respecto de un dibujo en el que y crece hacia arriba; la prueba solo compara signos, y eso no cambia nada.</translation>
    </message>
    <message>
        <source>The stages</source>
        <translation>Los pasos</translation>
    </message>
    <message>
        <source>Step 1 works out d1 and d2, for p3 and p4 against the line through p1 and p2. Step 2 tells whether the first inequality holds: d1 times d2 is at most zero when p3 and p4 lie on different sides of that line or on it. It then works out d3 and d4, for p1 and p2 against the line through p3 and p4. Step 3 tells whether the second inequality holds. Step 4 compares the two segments&apos; bounding rectangles, and Step 5 gives the verdict. A stage whose inequality fails ends the test: the segments do not cross.</source>
        <translation>El paso 1 calcula d1 y d2, para p3 y p4 respecto de la recta que pasa por p1 y p2. El paso 2 dice si se cumple la primera desigualdad: d1 por d2 es a lo sumo cero cuando p3 y p4 están a distintos lados de esa recta o sobre ella. Después calcula d3 y d4, para p1 y p2 respecto de la recta que pasa por p3 y p4. El paso 3 dice si se cumple la segunda desigualdad. El paso 4 compara los rectángulos delimitadores de los dos segmentos y el paso 5 da el veredicto. Un paso cuya desigualdad no se cumple termina la prueba: los segmentos no se cruzan.</translation>
    </message>
    <message>
        <source>Why the rectangles: when all four points lie on one line, every cross product is zero and both inequalities hold, whether the segments overlap or lie apart. Only the rectangles tell these cases apart: the segments cross when both inequalities hold and the rectangles overlap.</source>
        <translation>Por qué los rectángulos: cuando los cuatro puntos están sobre una misma recta, todo producto vectorial es cero y ambas desigualdades se cumplen, tanto si los segmentos se superponen como si están separados. Solo los rectángulos distinguen estos casos: los segmentos se cruzan cuando ambas desigualdades se cumplen y los rectángulos se superponen.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Step: %1. Step back: %2. Restart the explanation: %3. The numbers of the test: %4. Names and vectors: %5. Shift+F10 opens the window&apos;s menu with every command and its key.</source>
        <translation>Paso: %1. Paso atrás: %2. Reiniciar la explicación: %3. Números de la prueba: %4. Nombres y vectores: %5. Mayús+F10 abre el menú de la ventana con cada orden y su tecla.</translation>
    </message>
    <message>
        <source>Move the ends (%1): on the board, 1 to 4 choose an end and the arrow keys move it, with Shift by ten.</source>
        <translation>Mover los extremos (%1): en el tablero, 1 a 4 eligen un extremo y las flechas lo mueven, de diez en diez con Mayús.</translation>
    </message>
    <message>
        <source>Predict each step (%1) and Do each step yourself (%2): Step asks first, and 1, 2 and 3 answer; in a task Enter checks a typed value or a drawn rectangle. Escape goes back to the main window.</source>
        <translation>Predecir cada paso (%1) y Hacer cada paso uno mismo (%2): Paso pregunta primero, y 1, 2 y 3 responden; en una tarea, Intro comprueba un valor escrito o un rectángulo dibujado. Esc vuelve a la ventana principal.</translation>
    </message>
    <message>
        <source>Check the challenge chosen in the menu: %1. Presentation view: %2. A lesson&apos;s next and previous pair: %3 and %4. Undo the pair: %5.</source>
        <translation>Comprobar el reto elegido en el menú: %1. Vista de presentación: %2. Par siguiente y anterior de una lección: %3 y %4. Deshacer el par: %5.</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source># A Vantrel lesson: a pair a line, x1 y1 x2 y2 x3 y3 x4 y4 and its name.</source>
        <extracomment>The first line of a lesson file saved from pairs of the session&apos;s own; it must begin with #.</extracomment>
        <translation># Una lección de Vantrel: un par por línea, x1 y1 x2 y2 x3 y3 x4 y4 y su nombre.</translation>
    </message>
    <message>
        <source>It is larger than a lesson can be (%1 KiB).</source>
        <extracomment>Why a file is not opened as a lesson; %1 is the largest size, in KiB.</extracomment>
        <translation>Es más grande de lo que puede ser una lección (%1 KiB).</translation>
    </message>
    <message>
        <source>It is not a text file in UTF-8.</source>
        <extracomment>Why a file is not opened as a lesson.</extracomment>
        <translation>No es un archivo de texto en UTF-8.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A pair&apos;s place in a lesson, as &quot;3 of 8&quot;.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 of %2: %3</source>
        <extracomment>As above, with the pair&apos;s name: &quot;3 of 8: the T&quot;.</extracomment>
        <translation>%1 de %2: %3</translation>
    </message>
</context>
<context>
    <name>LessonFiles</name>
    <message>
        <source>Lessons (*.txt *.csv *.tsv)</source>
        <translation>Lecciones (*.txt *.csv *.tsv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Open a lesson</source>
        <translation>Abrir una lección</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>No se pudo abrir %1: %2.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>No se pudo leer %1: %2.</translation>
    </message>
    <message>
        <source>%1 is no lesson. %2</source>
        <translation>%1 no es una lección. %2</translation>
    </message>
    <message>
        <source>%1 gives no pair, so no lesson was opened.</source>
        <translation>%1 no da ningún par, así que no se abrió ninguna lección.</translation>
    </message>
    <message numerus="yes">
        <source>Of %1, %n pairs are open; these lines give none:</source>
        <extracomment>%1 is the file&apos;s name; %n the number of pairs opened.</extracomment>
        <translation>
            <numerusform>De %1 está abierto %n par; estas líneas no dan ninguno:</numerusform>
            <numerusform>De %1 están abiertos %n pares; estas líneas no dan ninguno:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The pasted text gives %n pairs, one a line.</source>
        <translation>
            <numerusform>El texto pegado da %n par, uno por línea.</numerusform>
            <numerusform>El texto pegado da %n pares, uno por línea.</numerusform>
        </translation>
    </message>
    <message>
        <source>These lines give none:</source>
        <translation>Estas líneas no dan ninguno:</translation>
    </message>
    <message>
        <source>Paste a lesson</source>
        <translation>Pegar una lección</translation>
    </message>
    <message>
        <source>Open as a lesson</source>
        <translation>Abrir como lección</translation>
    </message>
    <message>
        <source>Save the lesson</source>
        <translation>Guardar la lección</translation>
    </message>
    <message>
        <source>The lesson could not be saved as %1: %2.</source>
        <translation>No se pudo guardar la lección como %1: %2.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>And %n more lines.</source>
        <extracomment>After the first lines that give no pair: how many more there are.</extracomment>
        <translation>
            <numerusform>Y %n línea más.</numerusform>
            <numerusform>Y %n líneas más.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs that the class added to this lesson are not saved. Save the lesson before another one is opened?</source>
        <extracomment>Asked before another lesson is opened; the buttons are Save, Discard and Cancel.</extracomment>
        <translation>
            <numerusform>%n par que la clase añadió a esta lección no está guardado. ¿Guardar la lección antes de abrir otra?</numerusform>
            <numerusform>%n pares que la clase añadió a esta lección no están guardados. ¿Guardar la lección antes de abrir otra?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LessonSettings</name>
    <message>
        <source>&quot;%1&quot; is not a mode; the modes are names, numbers, predict, do and presentation.</source>
        <extracomment>A lesson&apos;s line of modes names one that is none; keep the words of the modes as they are: a lesson file says them in English in every language.</extracomment>
        <translation>«%1» no es un modo; los modos son names, numbers, predict, do y presentation.</translation>
    </message>
    <message>
        <source>predict and do are one at a time: name one of them.</source>
        <translation>predict y do van de uno en uno: nombre solo uno.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a challenge; the challenges are crossing, first-rules-out, both-hold-apart, only-second-rules-out, touching, t, collinear-overlapping, collinear-apart and parallel-apart.</source>
        <extracomment>Keep the challenges&apos; words as they are: a lesson file says them in English.</extracomment>
        <translation>«%1» no es un reto; los retos son crossing, first-rules-out, both-hold-apart, only-second-rules-out, touching, t, collinear-overlapping, collinear-apart y parallel-apart.</translation>
    </message>
    <message>
        <source>A lesson sets one challenge; this is a second.</source>
        <translation>Una lección plantea un solo reto; este es un segundo.</translation>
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
        <translation>La explicación retrocedió: sigue el paso %1.</translation>
    </message>
</context>
<context>
    <name>NumbersWindow</name>
    <message>
        <source>Numbers of the test</source>
        <translation>Números de la prueba</translation>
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
        <translation>primer segmento de %1 a %2; segundo segmento de %3 a %4</translation>
    </message>
</context>
<context>
    <name>PairText</name>
    <message>
        <source>a no-break space</source>
        <translation>un espacio de no separación</translation>
    </message>
    <message>
        <source>a figure space</source>
        <translation>un espacio de cifra</translation>
    </message>
    <message>
        <source>a thin space</source>
        <translation>un espacio fino</translation>
    </message>
    <message>
        <source>a zero-width space</source>
        <translation>un espacio de ancho cero</translation>
    </message>
    <message>
        <source>a narrow no-break space</source>
        <translation>un espacio fino de no separación</translation>
    </message>
    <message>
        <source>a zero-width no-break space</source>
        <translation>un espacio de ancho cero de no separación</translation>
    </message>
    <message>
        <source>a minus sign, not a hyphen</source>
        <translation>un signo menos, no un guion</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number (it holds %2); a pair takes eight whole numbers, in the order x1 y1 x2 y2 x3 y3 x4 y4.</source>
        <extracomment>A paste&apos;s problem. %1 is the word as pasted, %2 a character&apos;s code, as U+00A0.</extracomment>
        <translation>«%1» no es un número entero (contiene %2); un par lleva ocho números enteros, en el orden x1 y1 x2 y2 x3 y3 x4 y4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number (it holds %2, %3); a pair takes eight whole numbers, in the order x1 y1 x2 y2 x3 y3 x4 y4.</source>
        <extracomment>As above; %3 is the character&apos;s name, as &quot;a no-break space&quot;.</extracomment>
        <translation>«%1» no es un número entero (contiene %2, %3); un par lleva ocho números enteros, en el orden x1 y1 x2 y2 x3 y3 x4 y4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number; a pair takes eight whole numbers, in the order x1 y1 x2 y2 x3 y3 x4 y4.</source>
        <extracomment>A paste&apos;s problem; %1 is the word as pasted.</extracomment>
        <translation>«%1» no es un número entero; un par lleva ocho números enteros, en el orden x1 y1 x2 y2 x3 y3 x4 y4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; looks like a number with a decimal comma; a pair takes eight whole numbers, in the order x1 y1 x2 y2 x3 y3 x4 y4.</source>
        <extracomment>A paste&apos;s problem; %1 is the spreadsheet&apos;s cell, as &quot;1,5&quot;.</extracomment>
        <translation>«%1» parece un número con coma decimal; un par lleva ocho números enteros, en el orden x1 y1 x2 y2 x3 y3 x4 y4.</translation>
    </message>
    <message>
        <source>%1 is %2, outside its range %3 to %4.</source>
        <extracomment>A paste&apos;s problem: %1 is a coordinate&apos;s name, as x1, %2 its number as pasted, %3 and %4 the lowest and highest its field takes.</extracomment>
        <translation>%1 es %2, fuera de su rango de %3 a %4.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n numbers; a pair takes eight, in the order x1 y1 x2 y2 x3 y3 x4 y4.</source>
        <extracomment>A paste&apos;s problem: how many numbers it found.</extracomment>
        <translation>
            <numerusform>Se encontró %n número; un par lleva ocho, en el orden x1 y1 x2 y2 x3 y3 x4 y4.</numerusform>
            <numerusform>Se encontraron %n números; un par lleva ocho, en el orden x1 y1 x2 y2 x3 y3 x4 y4.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Predictions</name>
    <message>
        <source>%1 and %2 have opposite signs: %3</source>
        <extracomment>Why the answer is right: %1 and %2 are cross products, as &quot;d1 = -17000&quot;; %3 says where the ends lie, as &quot;p3 and p4 lie on opposite sides of the line through p1 and p2.&quot;</extracomment>
        <translation>%1 y %2 tienen signos opuestos: %3</translation>
    </message>
    <message>
        <source>%1 and %2 have the same sign: %3</source>
        <translation>%1 y %2 tienen el mismo signo: %3</translation>
    </message>
    <message>
        <source>%1 and %2 include 0: %3</source>
        <translation>%1 y %2 incluyen un 0: %3</translation>
    </message>
    <message>
        <source>x %1 and %2 overlap</source>
        <extracomment>The rectangles&apos; x ranges, as &quot;100 to 200&quot; each, then their y ranges.</extracomment>
        <translation>en x, %1 y %2 se superponen</translation>
    </message>
    <message>
        <source>x %1 and %2 do not overlap</source>
        <translation>en x, %1 y %2 no se superponen</translation>
    </message>
    <message>
        <source>y %1 and %2 overlap</source>
        <translation>en y, %1 y %2 se superponen</translation>
    </message>
    <message>
        <source>y %1 and %2 do not overlap</source>
        <translation>en y, %1 y %2 no se superponen</translation>
    </message>
    <message>
        <source>The rectangles&apos; ranges: %1, %2.</source>
        <extracomment>Why the answer is right; %1 is what the x ranges do, as &quot;x 100 to 200 and 50 to 150 overlap&quot;, %2 what the y ranges do.</extracomment>
        <translation>Los rangos de los rectángulos: %1, %2.</translation>
    </message>
    <message>
        <source>Do p3 and p4 lie on different sides of the line through p1 and p2, or on it?</source>
        <extracomment>Predict&apos;s question before Step 2, in the question window, which wraps it.</extracomment>
        <translation>¿Están p3 y p4 a lados distintos de la recta que pasa por p1 y p2, o sobre ella?</translation>
    </message>
    <message>
        <source>Do p1 and p2 lie on different sides of the line through p3 and p4, or on it?</source>
        <translation>¿Están p1 y p2 a lados distintos de la recta que pasa por p3 y p4, o sobre ella?</translation>
    </message>
    <message>
        <source>Do the two bounding rectangles overlap?</source>
        <translation>¿Se superponen los dos rectángulos delimitadores?</translation>
    </message>
    <message>
        <source>Do the segments cross?</source>
        <translation>¿Se cortan los segmentos?</translation>
    </message>
    <message>
        <source>On different sides</source>
        <extracomment>Predict&apos;s answers, each on a button of the question window: about 40 characters.</extracomment>
        <translation>A lados distintos</translation>
    </message>
    <message>
        <source>On the same side</source>
        <translation>Del mismo lado</translation>
    </message>
    <message>
        <source>On the line</source>
        <translation>Sobre la recta</translation>
    </message>
    <message>
        <source>They overlap</source>
        <translation>Se superponen</translation>
    </message>
    <message>
        <source>They do not overlap</source>
        <translation>No se superponen</translation>
    </message>
    <message>
        <source>They cross</source>
        <translation>Se cortan</translation>
    </message>
    <message>
        <source>They do not cross</source>
        <translation>No se cortan</translation>
    </message>
    <message>
        <source>Both inequalities hold and the bounding rectangles overlap.</source>
        <translation>Ambas desigualdades se cumplen y los rectángulos delimitadores se superponen.</translation>
    </message>
    <message>
        <source>The test rules the crossing out.</source>
        <translation>La prueba descarta el corte.</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <extracomment>Predict&apos;s score, as &quot;3 of 4 right&quot;.</extracomment>
        <translation>%1 de %2 acertadas</translation>
    </message>
    <message>
        <source>Not so: on different sides. %1</source>
        <extracomment>Predict, after a wrong answer: the right one, the two ends lie on different sides of the line; then %1, why, in the stage&apos;s numbers.</extracomment>
        <translation>No es así: están a lados distintos. %1</translation>
    </message>
    <message>
        <source>Not so: on the same side. %1</source>
        <extracomment>Predict, after a wrong answer: both ends lie on the same side of the line; %1 is why.</extracomment>
        <translation>No es así: están del mismo lado. %1</translation>
    </message>
    <message>
        <source>Not so: on the line. %1</source>
        <extracomment>Predict, after a wrong answer: an end lies on the line itself; %1 is why.</extracomment>
        <translation>No es así: un extremo está sobre la recta. %1</translation>
    </message>
    <message>
        <source>Not so: they overlap. %1</source>
        <extracomment>Predict, after a wrong answer: the two bounding rectangles overlap; %1 is why.</extracomment>
        <translation>No es así: se superponen. %1</translation>
    </message>
    <message>
        <source>Not so: they do not overlap. %1</source>
        <extracomment>Predict, after a wrong answer: the two bounding rectangles do not overlap; %1 is why.</extracomment>
        <translation>No es así: no se superponen. %1</translation>
    </message>
    <message>
        <source>Not so: they cross. %1</source>
        <extracomment>Predict, after a wrong answer: the segments cross; %1 is why.</extracomment>
        <translation>No es así: se cortan. %1</translation>
    </message>
    <message>
        <source>Not so: they do not cross. %1</source>
        <extracomment>Predict, after a wrong answer: the segments do not cross; %1 is why.</extracomment>
        <translation>No es así: no se cortan. %1</translation>
    </message>
</context>
<context>
    <name>PresentationWindow</name>
    <message>
        <source>Presentation view</source>
        <translation>Vista de presentación</translation>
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
        <translation>Conseguido</translation>
    </message>
    <message>
        <source>Not met</source>
        <translation>No conseguido</translation>
    </message>
    <message>
        <source>First inequality</source>
        <extracomment>A part of the test the answers are counted by.</extracomment>
        <translation>Primera desigualdad</translation>
    </message>
    <message>
        <source>Second inequality</source>
        <translation>Segunda desigualdad</translation>
    </message>
    <message>
        <source>Rectangles</source>
        <translation>Rectángulos</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredicto</translation>
    </message>
    <message>
        <source>Challenges</source>
        <translation>Retos</translation>
    </message>
    <message>
        <source>this is not a results file: its first line is not the header of one.</source>
        <extracomment>A file given to vantrel --summary whose first line is not a results file&apos;s.</extracomment>
        <translation>no es un archivo de resultados: su primera línea no es el encabezado de uno.</translation>
    </message>
    <message>
        <source>%1 fields, where a row of results has %2.</source>
        <extracomment>%1 and %2 are numbers of fields.</extracomment>
        <translation>%1 campos, donde una fila de resultados tiene %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a pair.</source>
        <extracomment>%1 is the pair&apos;s field as the file gives it.</extracomment>
        <translation>«%1» no es un par.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a part of the test, or &quot;%2&quot; not yes or no.</source>
        <translation>«%1» no es una parte de la prueba, o «%2» no es yes ni no.</translation>
    </message>
    <message>
        <source>a quote here is never closed.</source>
        <translation>unas comillas abiertas aquí nunca se cierran.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A part of the test and its count: %1 is the part, %2 as &quot;12 of 15 right&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The answers that were wrong:</source>
        <translation>Las respuestas equivocadas:</translation>
    </message>
    <message>
        <source>%1: %2 Answered: %3. Right: %4.</source>
        <extracomment>An answer that was wrong, in the results window: %1 the pair, %2 the question, %3 the answer given, %4 the right one.</extracomment>
        <translation>%1: %2 Respuesta: %3. Correcta: %4.</translation>
    </message>
    <message>
        <source>The pairs most often answered wrong:</source>
        <translation>Los pares que más veces se fallaron:</translation>
    </message>
    <message numerus="yes">
        <source>  %n times wrong: %1</source>
        <extracomment>A pair most often answered wrong in the summary; %1 is the pair&apos;s numbers and case.</extracomment>
        <translation>
            <numerusform>  %n vez mal: %1</numerusform>
            <numerusform>  %n veces mal: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsKeeper</name>
    <message>
        <source>Save the results</source>
        <translation>Guardar los resultados</translation>
    </message>
    <message>
        <source>Your name, for the teacher (you may leave it empty):</source>
        <translation>Su nombre, para el docente (puede dejarlo vacío):</translation>
    </message>
    <message>
        <source>No answers yet: predict each step (F6), do each step yourself (F7), or check a challenge (F8).</source>
        <translation>Todavía no hay respuestas: prediga cada paso (F6), haga cada paso usted mismo (F7) o compruebe un reto (F8).</translation>
    </message>
    <message>
        <source>Results for a spreadsheet (*.csv)</source>
        <translation>Resultados para una hoja de cálculo (*.csv)</translation>
    </message>
    <message>
        <source>The results could not be saved as %1: %2.</source>
        <translation>No se pudieron guardar los resultados como %1: %2.</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
</context>
<context>
    <name>SegmentCaptions</name>
    <message>
        <source>Coordinates of the first segment:</source>
        <extracomment>Beside the first segment&apos;s fields and its coordinates, 198 px wide: about 45 characters. It ends with a colon in every language: a paste passes over the text before it.</extracomment>
        <translation>Coordenadas del primer segmento:</translation>
    </message>
    <message>
        <source>Coordinates of the second segment:</source>
        <translation>Coordenadas del segundo segmento:</translation>
    </message>
</context>
<context>
    <name>SpokenWords</name>
    <message>
        <source>the cross product of %1 and %2</source>
        <extracomment>Spoken for &quot;(%1)x(%2)&quot;, the cross product of two vectors, as &quot;p3 minus p1&quot;, where it stands first, as in &quot;the cross product of ... times ...&quot;.</extracomment>
        <translation>el producto vectorial de %1 y %2</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>Spoken for the &quot;-&quot; between two points, as in &quot;p3 minus p1&quot;.
----------
Spoken for the sign of a negative number, as in &quot;minus 17000&quot;.</extracomment>
        <translation>menos</translation>
    </message>
    <message>
        <source>is at most zero</source>
        <extracomment>Spoken for the &quot;&lt;=0&quot; that ends the Step1 and Step2 messages&apos; inequality, as in &quot;Checking if ... times ... is at most zero&quot;: what the message&apos;s translation keeps of its own words there (a verb, in German &quot;ist&quot;) stays.</extracomment>
        <translation>es a lo sumo cero</translation>
    </message>
    <message>
        <source>&lt;=0 is true</source>
        <extracomment>How the Step1 and Step2 messages write their inequality&apos;s end, exactly as in their translations: it is spoken as &quot;is at most zero&quot; in the words above.</extracomment>
        <translation>&lt;=0</translation>
    </message>
    <message>
        <source>is greater than zero</source>
        <translation>es mayor que cero</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>Spoken for the &quot;*&quot; of a product.</extracomment>
        <translation>por</translation>
    </message>
    <message>
        <source>equals</source>
        <extracomment>Spoken for the &quot;=&quot; of the numbers window&apos;s lines.</extracomment>
        <translation>es igual a</translation>
    </message>
    <message>
        <source>equals the cross product of %1 and %2</source>
        <extracomment>Spoken for &quot; = (%1)x(%2)&quot; of the numbers window, as in &quot;d1 equals the cross product of p3 minus p1 and p2 minus p1&quot;: the cross product as what d1 equals.</extracomment>
        <translation>es igual al producto vectorial de %1 y %2</translation>
    </message>
    <message>
        <source>, which is at most zero</source>
        <extracomment>Spoken for &quot;&lt;= 0&quot; after a value in the numbers window&apos;s lines, a clause of its own with its verb, as in &quot;d1 times d2 equals minus 119000000, which is at most zero: holds&quot;.</extracomment>
        <translation>, que es a lo sumo cero</translation>
    </message>
</context>
<context>
    <name>StageDoer</name>
    <message>
        <source>Doing each step yourself: Step asks you to do the stage first; Step again, or Show me, performs it.</source>
        <translation>Hacer cada paso usted mismo: Paso le pide primero que haga la etapa; Paso otra vez, o Muéstramelo, la realiza.</translation>
    </message>
    <message>
        <source>Doing each step off.</source>
        <translation>Hacer cada paso desactivado.</translation>
    </message>
    <message>
        <source>Corner %1 at x %2, y %3.</source>
        <extracomment>A corner of the rectangle the learner draws, 1 or 2, and where it is now.</extracomment>
        <translation>Esquina %1 en x %2, y %3.</translation>
    </message>
</context>
<context>
    <name>StageFigures</name>
    <message>
        <source>Save all stages</source>
        <translation>Guardar todas las etapas</translation>
    </message>
    <message>
        <source>SVG drawings, sharp at any size (*.svg)</source>
        <translation>Dibujos SVG, nítidos a cualquier tamaño (*.svg)</translation>
    </message>
    <message>
        <source>The stages could not be saved as %1: %2.</source>
        <translation>No se pudieron guardar las etapas como %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more files</source>
        <extracomment>Said as &quot;Saved to %1 and %n more files&quot;: %1 is the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>%1 y %n archivo más</numerusform>
            <numerusform>%1 y %n archivos más</numerusform>
        </translation>
    </message>
    <message>
        <source>These files exist already: %1. Replace them?</source>
        <translation>Estos archivos ya existen: %1. ¿Reemplazarlos?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>The stages were saved, but %1, of another pair, could not be removed: %2.</source>
        <extracomment>%1 is a file&apos;s place, %2 why it could not be removed.</extracomment>
        <translation>Las etapas se guardaron, pero no se pudo eliminar %1, de otro par: %2.</translation>
    </message>
    <message>
        <source>Remove the files of another pair&apos;s later stages, which this pair&apos;s explanation does not reach: %1?</source>
        <extracomment>%1 names the files, a comma between two.</extracomment>
        <translation>¿Eliminar los archivos de etapas posteriores de otro par, a las que no llega la explicación de este par: %1?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>These files exist already: %1. Replace them, and remove the files of another pair&apos;s later stages: %2?</source>
        <extracomment>%1 names the files replaced, %2 those removed, a comma between two.</extracomment>
        <translation>Estos archivos ya existen: %1. ¿Reemplazarlos y eliminar los archivos de etapas posteriores de otro par: %2?</translation>
    </message>
</context>
<context>
    <name>StageTasks</name>
    <message>
        <source>Not so: %1. Try again.</source>
        <extracomment>A task done wrong; %1 is how to find the right answer, in the stage&apos;s numbers, as &quot;d1 * d2 = -119000000&quot;. The learner answers again.</extracomment>
        <translation>No es así: %1. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Not so. Work it out: %1. Try again.</source>
        <extracomment>A wrong sign of a cross product; %1 is its working, as &quot;d1 = (p3-p1)x(p2-p1) = (-50, 120)x(100, 100)&quot;. Keep the formula as it is.</extracomment>
        <translation>No es así. Calcúlelo: %1. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Right: %1 is positive.</source>
        <extracomment>%1 is a cross product with its value, as &quot;d1 = 7000&quot;.</extracomment>
        <translation>Correcto: %1 es positivo.</translation>
    </message>
    <message>
        <source>Right: %1 is negative.</source>
        <translation>Correcto: %1 es negativo.</translation>
    </message>
    <message>
        <source>Right: %1 is zero.</source>
        <translation>Correcto: %1 es cero.</translation>
    </message>
    <message>
        <source>Right. %1</source>
        <extracomment>%1 is why, as &quot;d1 = -17000 and d2 = 7000 have opposite signs: p3 and p4 lie on opposite sides of the line through p1 and p2.&quot;</extracomment>
        <translation>Correcto. %1</translation>
    </message>
    <message>
        <source>Not so: the x ranges are %1 and %2. Try again.</source>
        <extracomment>%1 and %2 are the two rectangles&apos; x ranges, as &quot;100 to 200&quot;.</extracomment>
        <translation>No es así: los intervalos en x son %1 y %2. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Not so: the y ranges are %1 and %2. Try again.</source>
        <translation>No es así: los intervalos en y son %1 y %2. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Right: %1.</source>
        <extracomment>%1 is what the ranges do, as &quot;x 100 to 200 and 50 to 150 overlap&quot;.</extracomment>
        <translation>Correcto: %1.</translation>
    </message>
    <message numerus="yes">
        <source>the left side %n pixels too far left</source>
        <translation>
            <numerusform>el lado izquierdo %n píxel demasiado a la izquierda</numerusform>
            <numerusform>el lado izquierdo %n píxeles demasiado a la izquierda</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the left side %n pixels too far right</source>
        <translation>
            <numerusform>el lado izquierdo %n píxel demasiado a la derecha</numerusform>
            <numerusform>el lado izquierdo %n píxeles demasiado a la derecha</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the right side %n pixels too far left</source>
        <translation>
            <numerusform>el lado derecho %n píxel demasiado a la izquierda</numerusform>
            <numerusform>el lado derecho %n píxeles demasiado a la izquierda</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the right side %n pixels too far right</source>
        <translation>
            <numerusform>el lado derecho %n píxel demasiado a la derecha</numerusform>
            <numerusform>el lado derecho %n píxeles demasiado a la derecha</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the top side %n pixels too high</source>
        <translation>
            <numerusform>el lado superior %n píxel demasiado arriba</numerusform>
            <numerusform>el lado superior %n píxeles demasiado arriba</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the top side %n pixels too low</source>
        <translation>
            <numerusform>el lado superior %n píxel demasiado abajo</numerusform>
            <numerusform>el lado superior %n píxeles demasiado abajo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the bottom side %n pixels too high</source>
        <translation>
            <numerusform>el lado inferior %n píxel demasiado arriba</numerusform>
            <numerusform>el lado inferior %n píxeles demasiado arriba</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the bottom side %n pixels too low</source>
        <translation>
            <numerusform>el lado inferior %n píxel demasiado abajo</numerusform>
            <numerusform>el lado inferior %n píxeles demasiado abajo</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: is it positive, negative or zero?</source>
        <extracomment>A task in the window where the learner does each step; %1 is a cross product, as &quot;d1 = (p3-p1)x(p2-p1)&quot;. Keep the formula as it is.</extracomment>
        <translation>%1: ¿es positivo, negativo o cero?</translation>
    </message>
    <message>
        <source>Does the first inequality, d1 * d2 &lt;= 0, hold?</source>
        <extracomment>Keep the formula as it is.</extracomment>
        <translation>¿Se cumple la primera desigualdad, d1 * d2 &lt;= 0?</translation>
    </message>
    <message>
        <source>Does the second inequality, d3 * d4 &lt;= 0, hold?</source>
        <translation>¿Se cumple la segunda desigualdad, d3 * d4 &lt;= 0?</translation>
    </message>
    <message>
        <source>Draw the red bounding rectangle of p1p2 on the board: drag from one corner to the other, or choose a corner with 1 or 2 and move it with the arrow keys, with Shift by ten. Then check it.</source>
        <extracomment>The learner draws a segment&apos;s bounding rectangle on the board; the window wraps it.</extracomment>
        <translation>Dibuje en el tablero el rectángulo delimitador rojo de p1p2: arrastre de una esquina a la otra, o elija una esquina con 1 o 2 y muévala con las flechas, con Mayús de diez en diez. Luego compruébelo.</translation>
    </message>
    <message>
        <source>Draw the blue bounding rectangle of p3p4 on the board: drag from one corner to the other, or choose a corner with 1 or 2 and move it with the arrow keys, with Shift by ten. Then check it.</source>
        <translation>Dibuje en el tablero el rectángulo delimitador azul de p3p4: arrastre de una esquina a la otra, o elija una esquina con 1 o 2 y muévala con las flechas, con Mayús de diez en diez. Luego compruébelo.</translation>
    </message>
    <message>
        <source>Do the rectangles&apos; x ranges overlap?</source>
        <translation>¿Se superponen los intervalos en x de los rectángulos?</translation>
    </message>
    <message>
        <source>Do the rectangles&apos; y ranges overlap?</source>
        <translation>¿Se superponen los intervalos en y de los rectángulos?</translation>
    </message>
    <message>
        <source>Positive</source>
        <extracomment>A cross product&apos;s sign, on a button of the window where the learner does each step.</extracomment>
        <translation>Positivo</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Cero</translation>
    </message>
    <message>
        <source>It holds</source>
        <extracomment>Whether an inequality holds, on a button.</extracomment>
        <translation>Se cumple</translation>
    </message>
    <message>
        <source>It does not hold</source>
        <translation>No se cumple</translation>
    </message>
    <message>
        <source>Not so. %1 Try again.</source>
        <extracomment>The verdict answered wrong; %1 is why it is otherwise. The learner answers again.</extracomment>
        <translation>No es así. %1 Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number: type digits, after a minus sign for a negative value.</source>
        <extracomment>A typed value refused; %1 is what was typed.</extracomment>
        <translation>«%1» no es un número entero: escriba cifras, tras un signo menos si el valor es negativo.</translation>
    </message>
    <message>
        <source>%1 lies beyond the 64-bit range, %2 to %3.</source>
        <extracomment>A typed value refused; %1 is what was typed, %2 and %3 the lowest and the highest 64-bit whole numbers.</extracomment>
        <translation>%1 está fuera del rango de 64 bits, de %2 a %3.</translation>
    </message>
    <message>
        <source>%1 is not the value of %2. Try again, or choose its sign.</source>
        <extracomment>%1 is the value typed, %2 the cross product&apos;s name, as &quot;d1&quot;.</extracomment>
        <translation>%1 no es el valor de %2. Inténtelo de nuevo o elija su signo.</translation>
    </message>
    <message>
        <source>Right: %1. Now choose its sign.</source>
        <extracomment>%1 is the cross product with its value, as &quot;d1 = -17000&quot;.</extracomment>
        <translation>Correcto: %1. Ahora elija su signo.</translation>
    </message>
    <message>
        <source>Right: exact, x %1 and y %2.</source>
        <extracomment>The rectangle drawn is the bounding rectangle; %1 and %2 are its ranges, as &quot;100 to 200&quot;.</extracomment>
        <translation>Correcto: exacto, x %1 e y %2.</translation>
    </message>
</context>
<context>
    <name>StepExplanation</name>
    <message>
        <source>Step1: Checking if (p3-p1)x(p2-p1)*(p4-p1)x(p2-p1)&lt;=0 is true.</source>
        <extracomment>p1 to p4 are the segments&apos; ends, x the cross product, * times; keep the formula as it is. It fits the status line, 464 px wide: about 100 characters.</extracomment>
        <translation>Paso 1: comprobando si (p3-p1)x(p2-p1)*(p4-p1)x(p2-p1)&lt;=0.</translation>
    </message>
    <message>
        <source>Step2: The first inequality is true. Checking if (p1-p3)x(p4-p3)*(p2-p3)x(p4-p3)&lt;=0 is true.</source>
        <extracomment>Keep the formula as it is. It fits the status line, 464 px wide: about 100 characters.</extracomment>
        <translation>Paso 2: la primera desigualdad se cumple. Comprobando si (p1-p3)x(p4-p3)*(p2-p3)x(p4-p3)&lt;=0.</translation>
    </message>
    <message>
        <source>Step2: The first inequality is not true. Segments are not crossing.</source>
        <extracomment>The status line is 464 px wide: about 100 characters.</extracomment>
        <translation>Paso 2: la primera desigualdad no se cumple. Los segmentos no se cortan.</translation>
    </message>
    <message>
        <source>Step3: Both of inequalities are true. Checking if rectangles are crossing.</source>
        <extracomment>The rectangles are the segments&apos; bounding rectangles. The status line is 464 px wide: about 100 characters.</extracomment>
        <translation>Paso 3: ambas desigualdades se cumplen. Comprobando si los rectángulos se superponen.</translation>
    </message>
    <message>
        <source>Step3: The second inequality is not true. Segments are not crossing.</source>
        <extracomment>The status line is 464 px wide: about 100 characters.</extracomment>
        <translation>Paso 3: la segunda desigualdad no se cumple. Los segmentos no se cortan.</translation>
    </message>
    <message>
        <source>Step4: Rectangles are crossing.</source>
        <extracomment>The segments&apos; bounding rectangles overlap. The status line: about 100 characters.</extracomment>
        <translation>Paso 4: los rectángulos se superponen.</translation>
    </message>
    <message>
        <source>Step4: Rectangles are not crossing. Segments are not crossing.</source>
        <extracomment>The status line is 464 px wide: about 100 characters.</extracomment>
        <translation>Paso 4: los rectángulos no se superponen. Los segmentos no se cortan.</translation>
    </message>
    <message>
        <source>Step5: Rectangles are crossing, the first and second inequalities are true. Segments are crossing.</source>
        <extracomment>The status line is 464 px wide: about 100 characters.</extracomment>
        <translation>Paso 5: los rectángulos se superponen y ambas desigualdades se cumplen. Los segmentos se cortan.</translation>
    </message>
    <message>
        <source>Step waits at Step%1, which this pair does not reach: it fails the first inequality (d1 * d2 &gt; 0). Restart the explanation, or Clear, begins again at Step1.</source>
        <extracomment>The pair was replaced in the middle of an explanation by one that stops before that stage. %1 is the stage&apos;s number; keep the formula as it is.</extracomment>
        <translation>«Paso» espera en el paso %1, al que este par no llega: no cumple la primera desigualdad (d1 * d2 &gt; 0). Reiniciar la explicación, o Borrar, vuelve a empezar en el paso 1.</translation>
    </message>
    <message>
        <source>Step waits at Step%1, which this pair does not reach: it fails the second inequality (d3 * d4 &gt; 0). Restart the explanation, or Clear, begins again at Step1.</source>
        <extracomment>As above, for the second inequality.</extracomment>
        <translation>«Paso» espera en el paso %1, al que este par no llega: no cumple la segunda desigualdad (d3 * d4 &gt; 0). Reiniciar la explicación, o Borrar, vuelve a empezar en el paso 1.</translation>
    </message>
    <message>
        <source>Step waits at Step%1, which this pair does not reach: it has rectangles that do not cross. Restart the explanation, or Clear, begins again at Step1.</source>
        <extracomment>As above, for a pair whose bounding rectangles do not overlap.</extracomment>
        <translation>«Paso» espera en el paso %1, al que este par no llega: sus rectángulos no se superponen. Reiniciar la explicación, o Borrar, vuelve a empezar en el paso 1.</translation>
    </message>
</context>
<context>
    <name>StepNumbers</name>
    <message>
        <source>%1 &lt;= 0: holds</source>
        <extracomment>%1 is &quot;d1 * d2 = -119000000&quot;, a product of two cross products; keep &quot;&lt;= 0&quot;.</extracomment>
        <translation>%1 &lt;= 0: se cumple</translation>
    </message>
    <message>
        <source>%1 &lt;= 0: does not hold</source>
        <translation>%1 &lt;= 0: no se cumple</translation>
    </message>
    <message>
        <source>first: x %1, y %2</source>
        <extracomment>The first segment&apos;s bounding rectangle: %1 its x range, %2 its y range, as &quot;100..200&quot;.</extracomment>
        <translation>primero: x %1, y %2</translation>
    </message>
    <message>
        <source>second: x %1, y %2</source>
        <extracomment>As above, for the second segment&apos;s rectangle.</extracomment>
        <translation>segundo: x %1, y %2</translation>
    </message>
    <message>
        <source>x ranges overlap, y ranges overlap</source>
        <extracomment>The two bounding rectangles&apos; x ranges and their y ranges.</extracomment>
        <translation>los rangos en x se superponen, los rangos en y se superponen</translation>
    </message>
    <message>
        <source>x ranges overlap, y ranges do not overlap</source>
        <translation>los rangos en x se superponen, los rangos en y no se superponen</translation>
    </message>
    <message>
        <source>x ranges do not overlap, y ranges overlap</source>
        <translation>los rangos en x no se superponen, los rangos en y se superponen</translation>
    </message>
    <message>
        <source>x ranges do not overlap, y ranges do not overlap</source>
        <translation>los rangos en x no se superponen, los rangos en y no se superponen</translation>
    </message>
    <message>
        <source>Decided by d1 * d2 &gt; 0: the segments do not cross.</source>
        <translation>Decidido por d1 * d2 &gt; 0: los segmentos no se cortan.</translation>
    </message>
    <message>
        <source>Decided by d3 * d4 &gt; 0: the segments do not cross.</source>
        <translation>Decidido por d3 * d4 &gt; 0: los segmentos no se cortan.</translation>
    </message>
    <message>
        <source>Decided by the rectangles, which do not cross: the segments do not cross.</source>
        <translation>Decidido por los rectángulos, que no se superponen: los segmentos no se cortan.</translation>
    </message>
    <message>
        <source>Decided by both inequalities and the rectangles: the segments cross.</source>
        <translation>Decidido por ambas desigualdades y los rectángulos: los segmentos se cortan.</translation>
    </message>
    <message>
        <source>Press Step to see the numbers of the test.</source>
        <translation>Pulse Paso para ver los números de la prueba.</translation>
    </message>
    <message>
        <source>Press Step and answer its question to see the numbers of the test.</source>
        <translation>Pulse Paso y responda a su pregunta para ver los números de la prueba.</translation>
    </message>
    <message>
        <source>Click the ends still to place on the board: p2, then p3 and p4.</source>
        <extracomment>Point entry: p1 to p4 are the ends the board&apos;s clicks place.</extracomment>
        <translation>Haga clic en el tablero en los extremos que faltan: p2, luego p3 y p4.</translation>
    </message>
    <message>
        <source>Click the ends still to place on the board: p3, then p4.</source>
        <translation>Haga clic en el tablero en los extremos que faltan: p3, luego p4.</translation>
    </message>
    <message>
        <source>Click the end still to place on the board: p4.</source>
        <translation>Haga clic en el tablero en el extremo que falta: p4.</translation>
    </message>
    <message>
        <source>Define a pair first: type its ends and press Construct, press Random, or click four points on the board.</source>
        <translation>Defina primero un par: escriba sus extremos y pulse Construir, pulse Aleatorio o haga clic en cuatro puntos del tablero.</translation>
    </message>
</context>
<context>
    <name>StepPredictor</name>
    <message>
        <source>Right. %1</source>
        <translation>Correcto. %1</translation>
    </message>
    <message>
        <source>Predict the step</source>
        <translation>Predecir el paso</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Vantrel (by the Vantrel authors)</source>
        <extracomment>The main window&apos;s title: about 120 characters.</extracomment>
        <translation>Vantrel (de los autores de Vantrel)</translation>
    </message>
    <message>
        <source>Drawing board</source>
        <translation>Tablero de dibujo</translation>
    </message>
    <message>
        <source>Random</source>
        <extracomment>A button 105 px wide: about 20 characters.</extracomment>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>A button 105 px wide: about 20 characters.</extracomment>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>A button 105 px wide: about 20 characters.</extracomment>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>A button 105 px wide: about 20 characters.</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button 105 px wide: about 20 characters.</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Construct</source>
        <extracomment>A button 105 px wide: about 20 characters.</extracomment>
        <translation>Construir</translation>
    </message>
    <message>
        <source>x1, first segment</source>
        <translation>x1, primer segmento</translation>
    </message>
    <message>
        <source>x2, first segment</source>
        <translation>x2, primer segmento</translation>
    </message>
    <message>
        <source>y1, first segment</source>
        <translation>y1, primer segmento</translation>
    </message>
    <message>
        <source>y2, first segment</source>
        <translation>y2, primer segmento</translation>
    </message>
    <message>
        <source>x3, second segment</source>
        <translation>x3, segundo segmento</translation>
    </message>
    <message>
        <source>x4, second segment</source>
        <translation>x4, segundo segmento</translation>
    </message>
    <message>
        <source>y3, second segment</source>
        <translation>y3, segundo segmento</translation>
    </message>
    <message>
        <source>y4, second segment</source>
        <translation>y4, segundo segmento</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredicto</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>here.</source>
        <extracomment>The link to the page on the algorithm, where the first line&apos;s sentence puts it: about 6 characters.</extracomment>
        <translation>aquí.</translation>
    </message>
    <message>
        <source>You can use one of three methods to define coordinates of segments:</source>
        <extracomment>A line 402 px wide: about 90 characters.</extracomment>
        <translation>Un par se define de una de tres maneras:</translation>
    </message>
    <message>
        <source>1. Press &quot;random&quot; to choose random coordinates; </source>
        <extracomment>A line 288 px wide: about 62 characters.</extracomment>
        <translation>1. Pulse «Aleatorio» para coordenadas al azar;</translation>
    </message>
    <message>
        <source>2. Set up coordinates of segments and press &quot;Construct&quot;;</source>
        <extracomment>A line 336 px wide: about 75 characters.</extracomment>
        <translation>2. Escriba las coordenadas y pulse «Construir»;</translation>
    </message>
    <message>
        <source>3. Set up four points by the way of pressing on special part of program`s window.</source>
        <extracomment>A line that ends at the window&apos;s edge: 425 px, about 95 characters.</extracomment>
        <translation>3. Haga clic en cuatro puntos del tablero de la ventana.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A button 97 px wide: about 18 characters.</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Vantrel %1, by the Vantrel authors</source>
        <extracomment>%1 is the program&apos;s version, as 1.1. A line 186 px wide: about 40 characters.</extracomment>
        <translation>Vantrel %1, de los autores de Vantrel</translation>
    </message>
    <message>
        <source>This viewer shows if segments are crossing or not. Description of the algorithm is %1</source>
        <extracomment>The first line of the help window; %1 is the link to the page on the algorithm, &quot;here.&quot;, placed where the language puts it. Up to the link 390 px, about 85 characters.</extracomment>
        <translation>Este programa muestra si dos segmentos se cortan. El algoritmo se describe %1</translation>
    </message>
</context>
<context>
    <name>TactileFigure</name>
    <message>
        <source>Vantrel figure for tactile printing</source>
        <translation>Figura de Vantrel para impresión en relieve</translation>
    </message>
    <message>
        <source>An empty board.</source>
        <translation>Un tablero vacío.</translation>
    </message>
</context>
<context>
    <name>TaskWindow</name>
    <message>
        <source>Do the step</source>
        <translation>Hacer el paso</translation>
    </message>
    <message>
        <source>Its value, if you have worked it out (Enter checks it):</source>
        <translation>Su valor, si lo ha calculado (Intro lo comprueba):</translation>
    </message>
    <message>
        <source>Check the rectangle</source>
        <translation>Comprobar el rectángulo</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Muéstramelo</translation>
    </message>
    <message>
        <source>Step performs the stage too</source>
        <translation>Paso también realiza la etapa</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>Segments are crossing</source>
        <extracomment>The verdict, which a screen reader reads, in a label 200 px wide: about 45 characters.</extracomment>
        <translation>Los segmentos se cortan</translation>
    </message>
    <message>
        <source>Segments are not crossing</source>
        <translation>Los segmentos no se cortan</translation>
    </message>
</context>
<context>
    <name>WindowCommands</name>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Paso atrás</translation>
    </message>
    <message>
        <source>Restart the explanation</source>
        <translation>Reiniciar la explicación</translation>
    </message>
    <message>
        <source>Open a lesson...</source>
        <translation>Abrir una lección...</translation>
    </message>
    <message>
        <source>Next pair</source>
        <translation>Par siguiente</translation>
    </message>
    <message>
        <source>Previous pair</source>
        <translation>Par anterior</translation>
    </message>
    <message>
        <source>Names and vectors</source>
        <translation>Nombres y vectores</translation>
    </message>
    <message>
        <source>Numbers of the test</source>
        <translation>Números de la prueba</translation>
    </message>
    <message>
        <source>Move the ends</source>
        <translation>Mover los extremos</translation>
    </message>
    <message>
        <source>Predict each step</source>
        <translation>Predecir cada paso</translation>
    </message>
    <message>
        <source>Presentation view</source>
        <translation>Vista de presentación</translation>
    </message>
    <message>
        <source>Paste a pair</source>
        <translation>Pegar un par</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save the figure...</source>
        <translation>Guardar la figura...</translation>
    </message>
    <message>
        <source>Save for tactile printing...</source>
        <translation>Guardar para impresión en relieve...</translation>
    </message>
    <message>
        <source>Save all stages...</source>
        <translation>Guardar todas las etapas...</translation>
    </message>
    <message>
        <source>Save the lesson...</source>
        <translation>Guardar la lección...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>The next stage of the test; %1 steps back</source>
        <translation>La siguiente etapa de la prueba; %1 retrocede</translation>
    </message>
    <message>
        <source>Draw the typed pair; %1 pastes a pair</source>
        <translation>Dibujar el par escrito; %1 pega un par</translation>
    </message>
    <message>
        <source>Open the help window (%1)</source>
        <translation>Abrir la ventana de ayuda (%1)</translation>
    </message>
    <message>
        <source>End the program (%1)</source>
        <translation>Terminar el programa (%1)</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Ejemplos</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Do each step yourself</source>
        <translation>Hacer cada paso uno mismo</translation>
    </message>
    <message>
        <source>Check the challenge</source>
        <translation>Comprobar el reto</translation>
    </message>
    <message>
        <source>Challenges</source>
        <translation>Retos</translation>
    </message>
    <message>
        <source>Undo the pair</source>
        <translation>Deshacer el par</translation>
    </message>
    <message>
        <source>Redo the pair</source>
        <translation>Rehacer el par</translation>
    </message>
    <message>
        <source>Results...</source>
        <translation>Resultados...</translation>
    </message>
    <message>
        <source>Save the results...</source>
        <translation>Guardar los resultados...</translation>
    </message>
    <message>
        <source>Introduction to the test</source>
        <translation>Introducción a la prueba</translation>
    </message>
</context>
</TS>
