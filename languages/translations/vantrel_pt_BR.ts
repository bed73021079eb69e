<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AccessibleMenu</name>
    <message>
        <source>not checked</source>
        <translation>não marcado</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>Board cleared. Type a pair into the fields and press Construct, or press Random, or click four points on the board.</source>
        <translation>Quadro limpo. Digite um par nos campos e pressione Construir, pressione Aleatório ou clique em quatro pontos do quadro.</translation>
    </message>
    <message>
        <source>Stepped back: Step%1 comes next.</source>
        <translation>Voltou: o passo %1 vem a seguir.</translation>
    </message>
    <message>
        <source>Stepped back to Step %1. %2</source>
        <translation>De volta ao passo %1. %2</translation>
    </message>
    <message>
        <source>Explanation restarted: Step1 comes next.</source>
        <translation>Explicação reiniciada: o passo 1 vem a seguir.</translation>
    </message>
    <message>
        <source>Names and vectors shown.</source>
        <translation>Nomes e vetores mostrados.</translation>
    </message>
    <message>
        <source>Names and vectors hidden.</source>
        <translation>Nomes e vetores ocultos.</translation>
    </message>
    <message>
        <source>Moving the ends: drag an end on the board, or on the board choose one with 1 to 4 and move it with the arrow keys, with Shift by ten.</source>
        <translation>Movendo as extremidades: arraste uma extremidade no quadro, ou escolha uma com 1 a 4 e mova-a com as setas, com Shift de dez em dez.</translation>
    </message>
    <message>
        <source>Moving the ends off.</source>
        <translation>Mover as extremidades desligado.</translation>
    </message>
    <message>
        <source>p%1 chosen, at x %2, y %3.</source>
        <translation>p%1 escolhido, em x %2, y %3.</translation>
    </message>
    <message>
        <source>Predicting each step: Step asks first what the stage will tell.</source>
        <translation>Prever cada passo: Passo pergunta primeiro o que a etapa vai mostrar.</translation>
    </message>
    <message>
        <source>Predicting off.</source>
        <translation>Previsão desligada.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>An answer after its question, said with its key: %1 the key, %2 the answer.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Saved to %1.</source>
        <translation>Salvo como %1.</translation>
    </message>
    <message>
        <source>the board cleared for four clicks</source>
        <extracomment>What undo or redo shows again: a pair, as &quot;first segment from 100, 100 to 200, 200; second segment from ...&quot;, or the board cleared.</extracomment>
        <translation>o quadro limpo para quatro cliques</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <translation>Desfeito: %1.</translation>
    </message>
    <message>
        <source>Redone: %1.</source>
        <translation>Refeito: %1.</translation>
    </message>
    <message>
        <source>Lesson: %1. %2</source>
        <extracomment>A lesson opened: %1 is its title, %2 its first pair with its place.</extracomment>
        <translation>Lição: %1. %2</translation>
    </message>
    <message>
        <source>The explanation is complete: %1 restarts it.</source>
        <extracomment>Step pressed at a conclusion: %1 is the key of Restart the explanation, as &quot;Home&quot;.</extracomment>
        <translation>A explicação está completa: %1 a reinicia.</translation>
    </message>
    <message>
        <source>This is the last pair of the lesson.</source>
        <translation>Este é o último par da lição.</translation>
    </message>
    <message>
        <source>This is the first pair of the lesson.</source>
        <translation>Este é o primeiro par da lição.</translation>
    </message>
    <message>
        <source>The fields do not show the pair on the board: Construct would draw theirs instead.</source>
        <translation>Os campos não mostram o par do quadro: Construir desenharia o deles no lugar.</translation>
    </message>
    <message>
        <source>Vantrel shows whether two segments cross and explains the test step by step. Press Random, or type a pair and press Construct, then press Step. Shift+F10 opens the menu with every command and its key; Shift+F1 opens an introduction to the test.</source>
        <translation>O Vantrel mostra se dois segmentos se cruzam e explica o teste passo a passo. Pressione Aleatório, ou digite um par e pressione Construir; depois pressione Passo. Shift+F10 abre o menu com cada comando e sua tecla; Shift+F1 abre uma introdução ao teste.</translation>
    </message>
</context>
<context>
    <name>BoardExchange</name>
    <message>
        <source>Paste a pair</source>
        <translation>Colar um par</translation>
    </message>
    <message>
        <source>Nothing was pasted. %1</source>
        <extracomment>%1 says why, as &quot;Found 3 numbers; a pair takes eight, ...&quot;.</extracomment>
        <translation>Nada foi colado. %1</translation>
    </message>
    <message>
        <source>Save the figure</source>
        <translation>Salvar a figura</translation>
    </message>
</context>
<context>
    <name>ChallengeChecker</name>
    <message>
        <source>Check the pair</source>
        <extracomment>The one answer of the challenge window, on its button.</extracomment>
        <translation>Verificar o par</translation>
    </message>
    <message>
        <source>No pair is shown yet: define one, then check it.</source>
        <translation>Ainda não há par na tela: defina um e depois verifique-o.</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>Desafio</translation>
    </message>
</context>
<context>
    <name>Challenges</name>
    <message>
        <source>The first inequality rules the crossing out: %1</source>
        <extracomment>%1 is the first inequality&apos;s reason, as &quot;d1 = 5 and d2 = 7 have the same sign: p3 and p4 lie on the same side of the line through p1 and p2.&quot;</extracomment>
        <translation>A primeira desigualdade exclui o cruzamento: %1</translation>
    </message>
    <message>
        <source>The second inequality rules the crossing out: %1</source>
        <translation>A segunda desigualdade exclui o cruzamento: %1</translation>
    </message>
    <message>
        <source>The segments meet. %1</source>
        <extracomment>%1 is &quot;Both inequalities hold and the bounding rectangles overlap.&quot;</extracomment>
        <translation>Os segmentos se encontram. %1</translation>
    </message>
    <message>
        <source>The segments do not lie on one line: %1 is not 0.</source>
        <extracomment>%1 is a cross product that is not 0, as &quot;d1 = -17000&quot;.</extracomment>
        <translation>Os segmentos não são colineares: %1 não é 0.</translation>
    </message>
    <message>
        <source>The segments lie on one line: d1 to d4 are all 0.</source>
        <translation>Os segmentos são colineares: d1 a d4 são todos 0.</translation>
    </message>
    <message>
        <source>The first inequality holds: %1</source>
        <extracomment>%1 is why, as &quot;d1 = -17000 and d2 = 7000 have opposite signs: ...&quot;</extracomment>
        <translation>A primeira desigualdade vale: %1</translation>
    </message>
    <message>
        <source>The second inequality holds: %1</source>
        <translation>A segunda desigualdade vale: %1</translation>
    </message>
    <message>
        <source>The segments meet, but not at an end of both.</source>
        <translation>Os segmentos se encontram, mas não numa extremidade comum.</translation>
    </message>
    <message>
        <source>The segments lie on one line and share more than an end.</source>
        <translation>Os segmentos são colineares e compartilham mais que uma extremidade.</translation>
    </message>
    <message>
        <source>The segments meet at an end of both: they touch, they make no T.</source>
        <translation>Os segmentos se encontram numa extremidade comum: eles se tocam, não formam um T.</translation>
    </message>
    <message>
        <source>None of d1 to d4 is 0: no end lies on the other segment, the segments cross inside both.</source>
        <translation>Nenhum de d1 a d4 é 0: nenhuma extremidade está sobre o outro segmento, os segmentos se cruzam no interior de ambos.</translation>
    </message>
    <message>
        <source>The segments lie on one line but share only a point.</source>
        <translation>Os segmentos são colineares, mas só têm um ponto em comum.</translation>
    </message>
    <message>
        <source>(p2-p1)x(p4-p3) = %1 is not 0: the segments are not parallel.</source>
        <extracomment>%1 is the cross product of the two segments&apos; directions; keep the formula.</extracomment>
        <translation>(p2-p1)x(p4-p3) = %1 não é 0: os segmentos não são paralelos.</translation>
    </message>
    <message>
        <source>A pair whose segments cross</source>
        <extracomment>A challenge, in the Challenges menu: the learner builds such a pair.</extracomment>
        <translation>Um par cujos segmentos se cruzam</translation>
    </message>
    <message>
        <source>A pair that the first inequality rules out</source>
        <translation>Um par que a primeira desigualdade exclui</translation>
    </message>
    <message>
        <source>Both inequalities hold but the segments do not cross</source>
        <translation>As duas desigualdades valem, mas os segmentos não se cruzam</translation>
    </message>
    <message>
        <source>Only the second inequality rules the crossing out</source>
        <translation>Só a segunda desigualdade exclui o cruzamento</translation>
    </message>
    <message>
        <source>Touching at an end</source>
        <translation>Tocando numa extremidade</translation>
    </message>
    <message>
        <source>A T: one end on the other segment</source>
        <translation>Um T: uma extremidade sobre o outro segmento</translation>
    </message>
    <message>
        <source>Collinear and overlapping</source>
        <translation>Colineares e sobrepostos</translation>
    </message>
    <message>
        <source>Collinear and apart</source>
        <translation>Colineares e separados</translation>
    </message>
    <message>
        <source>Parallel and apart</source>
        <translation>Paralelos e separados</translation>
    </message>
    <message>
        <source>Met: this pair is an answer to &quot;%1&quot;.</source>
        <extracomment>A check of the pair built; %1 is the challenge, as &quot;Touching at an end&quot;.</extracomment>
        <translation>Conseguiu: este par responde a “%1”.</translation>
    </message>
    <message>
        <source>Not yet. %1</source>
        <extracomment>%1 is what the test says of the pair, in its numbers.</extracomment>
        <translation>Ainda não. %1</translation>
    </message>
    <message>
        <source>The rectangles do not overlap. %1</source>
        <extracomment>%1 is &quot;The rectangles&apos; ranges: x 100 to 200 and 300 to 400 do not overlap, ...&quot;.</extracomment>
        <translation>Os retângulos não se sobrepõem. %1</translation>
    </message>
    <message>
        <source>A segment whose ends coincide has no direction: it cannot be parallel.</source>
        <translation>Um segmento cujas extremidades coincidem não tem direção: não pode ser paralelo.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Qt&apos;s own options, taken by Qt as by any Qt program:</source>
        <translation>Opções do próprio Qt, tratadas pelo Qt como em qualquer programa Qt:</translation>
    </message>
    <message>
        <source>Shows whether two line segments cross and explains the cross-product test step by step.</source>
        <extracomment>The first line of vantrel --help.</extracomment>
        <translation>Mostra se dois segmentos se cruzam e explica passo a passo o teste do produto vetorial.</translation>
    </message>
    <message>
        <source>Start with this pair in the coordinate fields, drawn as Construct draws it; each x from %1 to %2, each y from %1 to %3.</source>
        <extracomment>vantrel --help: %1 is the lowest coordinate, %2 the highest x, %3 the highest y.</extracomment>
        <translation>Começar com este par nos campos de coordenadas, desenhado como por Construir; cada x de %1 a %2, cada y de %1 a %3.</translation>
    </message>
    <message>
        <source>Start with this lesson, a text file of pairs, one a line, at its first pair.</source>
        <translation>Começar com esta lição, um arquivo de texto de pares, um por linha, no seu primeiro par.</translation>
    </message>
    <message>
        <source>--summary takes the results files to sum.</source>
        <translation>--summary espera os arquivos de resultados a somar.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>vantrel --summary: %1 is a file&apos;s name, %2 why it could not be read.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <extracomment>vantrel --summary: %1 is a file&apos;s name, %2 a line&apos;s number, %3 what is wrong.</extracomment>
        <translation>%1, linha %2: %3</translation>
    </message>
    <message>
        <source>Print, without a window, the results files given summed: each part of the test right of asked, and the pairs most often wrong.</source>
        <extracomment>vantrel --help: the option that sums a class&apos;s results files, given after it.</extracomment>
        <translation>Mostra, sem janela, a soma dos arquivos de resultados dados: cada parte do teste, certas de perguntadas, e os pares mais vezes errados.</translation>
    </message>
</context>
<context>
    <name>EndMoves</name>
    <message>
        <source>%1 at x %2, y %3.</source>
        <extracomment>Said as an end is moved: %1 is its name, as p3, %2 its x and %3 its y.</extracomment>
        <translation>%1 em x %2, y %3.</translation>
    </message>
</context>
<context>
    <name>EnlargedBoard</name>
    <message>
        <source>Board</source>
        <translation>Quadro</translation>
    </message>
</context>
<context>
    <name>ExamplePairs</name>
    <message>
        <source>Crossing</source>
        <translation>Cruzando</translation>
    </message>
    <message>
        <source>Apart</source>
        <translation>Separados</translation>
    </message>
    <message>
        <source>Apart, across the first&apos;s line</source>
        <extracomment>An example&apos;s name: the segments lie apart, though the second crosses the line through the first (beyond the first segment&apos;s ends).</extracomment>
        <translation>Separados, o segundo corta a reta do primeiro</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>Paralelos</translation>
    </message>
    <message>
        <source>Touching at an end</source>
        <translation>Tocando numa extremidade</translation>
    </message>
    <message>
        <source>One end on the other segment (a T)</source>
        <translation>Uma extremidade no outro segmento (um T)</translation>
    </message>
    <message>
        <source>Collinear and overlapping</source>
        <translation>Colineares e sobrepostos</translation>
    </message>
    <message>
        <source>Collinear and apart</source>
        <translation>Colineares e separados</translation>
    </message>
</context>
<context>
    <name>FigureCaption</name>
    <message>
        <source>Vantrel figure</source>
        <extracomment>A saved figure&apos;s title when its pair has no name.</extracomment>
        <translation>Figura do Vantrel</translation>
    </message>
    <message>
        <source>%1, before Step 1</source>
        <extracomment>A saved figure&apos;s title: %1 is the pair&apos;s name, as &quot;Crossing&quot;.</extracomment>
        <translation>%1, antes do passo 1</translation>
    </message>
    <message>
        <source>%1, after Step %2</source>
        <extracomment>As above; %2 is the number of the last Step shown.</extracomment>
        <translation>%1, depois do passo %2</translation>
    </message>
</context>
<context>
    <name>FigureFile</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing, sharp at any size (*.svg)</source>
        <translation>Desenho SVG, nítido em qualquer tamanho (*.svg)</translation>
    </message>
    <message>
        <source>The figure could not be saved as %1: %2.</source>
        <translation>Não foi possível salvar a figura como %1: %2.</translation>
    </message>
    <message>
        <source>Save the figure</source>
        <translation>Salvar a figura</translation>
    </message>
    <message>
        <source>Save for tactile printing</source>
        <translation>Salvar para impressão em relevo</translation>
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
        <translation>%1 e %2 estão ambos na reta que passa por %3 e %4.</translation>
    </message>
    <message>
        <source>%1 lies on the line through %2 and %3.</source>
        <extracomment>%1 to %3 are ends of the segments, as p3, p1 and p2.</extracomment>
        <translation>%1 está na reta que passa por %2 e %3.</translation>
    </message>
    <message>
        <source>%1 and %2 lie on opposite sides of the line through %3 and %4.</source>
        <translation>%1 e %2 estão em lados opostos da reta que passa por %3 e %4.</translation>
    </message>
    <message>
        <source>%1 and %2 lie on the same side of the line through %3 and %4.</source>
        <translation>%1 e %2 estão do mesmo lado da reta que passa por %3 e %4.</translation>
    </message>
    <message>
        <source>p1, first segment&apos;s first end, %1</source>
        <extracomment>The figure&apos;s parts, as a screen reader names them; %1 is the point, as &quot;x 100, y 120&quot;.</extracomment>
        <translation>p1, primeira extremidade do primeiro segmento, %1</translation>
    </message>
    <message>
        <source>p2, first segment&apos;s second end, %1</source>
        <translation>p2, segunda extremidade do primeiro segmento, %1</translation>
    </message>
    <message>
        <source>p3, second segment&apos;s first end, %1</source>
        <translation>p3, primeira extremidade do segundo segmento, %1</translation>
    </message>
    <message>
        <source>p4, second segment&apos;s second end, %1</source>
        <translation>p4, segunda extremidade do segundo segmento, %1</translation>
    </message>
    <message>
        <source>first segment, from p1 to p2</source>
        <translation>primeiro segmento, de p1 a p2</translation>
    </message>
    <message>
        <source>second segment, from p3 to p4</source>
        <translation>segundo segmento, de p3 a p4</translation>
    </message>
    <message>
        <source>Two segments: the first from %1 to %2, the second from %3 to %4.</source>
        <extracomment>%1 to %4 are the points, as &quot;x 100, y 120&quot;.</extracomment>
        <translation>Dois segmentos: o primeiro de %1 a %2, o segundo de %3 a %4.</translation>
    </message>
    <message>
        <source>first segment&apos;s bounding rectangle, x %1, y %2</source>
        <extracomment>%1 is the x range, %2 the y range, as &quot;100 to 200&quot;.</extracomment>
        <translation>retângulo delimitador do primeiro segmento, x %1, y %2</translation>
    </message>
    <message>
        <source>second segment&apos;s bounding rectangle, x %1, y %2</source>
        <translation>retângulo delimitador do segundo segmento, x %1, y %2</translation>
    </message>
    <message>
        <source>The bounding rectangles overlap.</source>
        <translation>Os retângulos delimitadores se sobrepõem.</translation>
    </message>
    <message>
        <source>The bounding rectangles do not overlap.</source>
        <translation>Os retângulos delimitadores não se sobrepõem.</translation>
    </message>
    <message>
        <source>The segments cross.</source>
        <translation>Os segmentos se cruzam.</translation>
    </message>
    <message>
        <source>The segments do not cross.</source>
        <translation>Os segmentos não se cruzam.</translation>
    </message>
</context>
<context>
    <name>FigureSaves</name>
    <message>
        <source>Lesson: %1. %2</source>
        <extracomment>A saved figure&apos;s description: %1 is the lesson&apos;s title, %2 what the figure shows.</extracomment>
        <translation>Lição: %1. %2</translation>
    </message>
</context>
<context>
    <name>IntroductionWindow</name>
    <message>
        <source>Introduction to the test</source>
        <translation>Introdução ao teste</translation>
    </message>
    <message>
        <source>The cross product</source>
        <translation>O produto vetorial</translation>
    </message>
    <message>
        <source>Two vectors (a, b) and (c, d) have the cross product a times d minus b times c, a single number. For (-50, 120) and (100, 100) it is -50 times 100 minus 120 times 100, which is -17000.</source>
        <translation>Dois vetores (a, b) e (c, d) têm como produto vetorial a vezes d menos b vezes c, um único número. Para (-50, 120) e (100, 100), ele é -50 vezes 100 menos 120 vezes 100, ou seja, -17000.</translation>
    </message>
    <message>
        <source>Which side of a line</source>
        <translation>De que lado de uma reta</translation>
    </message>
    <message>
        <source>The cross product d1 of p3 minus p1 and p2 minus p1 tells where p3 lies against the line through p1 and p2: on one side when it is positive, on the other side when it is negative, and on the line itself when it is zero.</source>
        <translation>O produto vetorial d1 de p3 menos p1 e p2 menos p1 diz onde p3 está em relação à reta que passa por p1 e p2: de um lado se for positivo, do outro se for negativo e sobre a própria reta se for zero.</translation>
    </message>
    <message>
        <source>On the board x grows to the right and y grows downwards, as on a screen: 0, 0 is the top left corner. So the sides are mirrored against a drawing whose y grows upwards; the test compares only signs, and it does not matter.</source>
        <translation>No quadro, x cresce para a direita e y cresce para baixo, como numa tela: 0, 0 é o canto superior esquerdo. Por isso os lados ficam espelhados em relação a um desenho em que y cresce para cima; o teste só compara sinais, e isso não muda nada.</translation>
    </message>
    <message>
        <source>The stages</source>
        <translation>Os passos</translation>
    </message>
    <message>
        <source>Step 1 works out d1 and d2, for p3 and p4 against the line through p1 and p2. Step 2 tells whether the first inequality holds: d1 times d2 is at most zero when p3 and p4 lie on different sides of that line or on it. It then works out d3 and d4, for p1 and p2 against the line through p3 and p4. Step 3 tells whether the second inequality holds. Step 4 compares the two segments&apos; bounding rectangles, and Step 5 gives the verdict. A stage whose inequality fails ends the test: the segments do not cross.</source>
        <translation>O passo 1 calcula d1 e d2, para p3 e p4 em relação à reta que passa por p1 e p2. O passo 2 diz se a primeira desigualdade vale: d1 vezes d2 é no máximo zero quando p3 e p4 estão em lados diferentes dessa reta ou sobre ela. Depois calcula d3 e d4, para p1 e p2 em relação à reta que passa por p3 e p4. O passo 3 diz se a segunda desigualdade vale. O passo 4 compara os retângulos delimitadores dos dois segmentos, e o passo 5 dá o veredito. Um passo cuja desigualdade não vale encerra o teste: os segmentos não se cruzam.</translation>
    </message>
    <message>
        <source>Why the rectangles: when all four points lie on one line, every cross product is zero and both inequalities hold, whether the segments overlap or lie apart. Only the rectangles tell these cases apart: the segments cross when both inequalities hold and the rectangles overlap.</source>
        <translation>Por que os retângulos: quando os quatro pontos estão sobre uma mesma reta, todo produto vetorial é zero e as duas desigualdades valem, quer os segmentos se sobreponham, quer estejam separados. Só os retângulos distinguem esses casos: os segmentos se cruzam quando as duas desigualdades valem e os retângulos se sobrepõem.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Step: %1. Step back: %2. Restart the explanation: %3. The numbers of the test: %4. Names and vectors: %5. Shift+F10 opens the window&apos;s menu with every command and its key.</source>
        <translation>Passo: %1. Voltar um passo: %2. Reiniciar a explicação: %3. Números do teste: %4. Nomes e vetores: %5. Shift+F10 abre o menu da janela com cada comando e sua tecla.</translation>
    </message>
    <message>
        <source>Move the ends (%1): on the board, 1 to 4 choose an end and the arrow keys move it, with Shift by ten.</source>
        <translation>Mover as extremidades (%1): no quadro, 1 a 4 escolhem uma extremidade e as setas a movem, de dez em dez com Shift.</translation>
    </message>
    <message>
        <source>Predict each step (%1) and Do each step yourself (%2): Step asks first, and 1, 2 and 3 answer; in a task Enter checks a typed value or a drawn rectangle. Escape goes back to the main window.</source>
        <translation>Prever cada passo (%1) e Fazer cada passo você mesmo (%2): Passo pergunta primeiro, e 1, 2 e 3 respondem; numa tarefa, Enter verifica um valor digitado ou um retângulo desenhado. Esc volta à janela principal.</translation>
    </message>
    <message>
        <source>Check the challenge chosen in the menu: %1. Presentation view: %2. A lesson&apos;s next and previous pair: %3 and %4. Undo the pair: %5.</source>
        <translation>Verificar o desafio escolhido no menu: %1. Modo de apresentação: %2. Próximo par e par anterior de uma lição: %3 e %4. Desfazer o par: %5.</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source># A Vantrel lesson: a pair a line, x1 y1 x2 y2 x3 y3 x4 y4 and its name.</source>
        <extracomment>The first line of a lesson file saved from pairs of the session&apos;s own; it must begin with #.</extracomment>
        <translation># Uma lição do Vantrel: um par por linha, x1 y1 x2 y2 x3 y3 x4 y4 e seu nome.</translation>
    </message>
    <message>
        <source>It is larger than a lesson can be (%1 KiB).</source>
        <extracomment>Why a file is not opened as a lesson; %1 is the largest size, in KiB.</extracomment>
        <translation>É maior do que uma lição pode ser (%1 KiB).</translation>
    </message>
    <message>
        <source>It is not a text file in UTF-8.</source>
        <extracomment>Why a file is not opened as a lesson.</extracomment>
        <translation>Não é um arquivo de texto em UTF-8.</translation>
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
        <translation>Lições (*.txt *.csv *.tsv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Open a lesson</source>
        <translation>Abrir uma lição</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>Não foi possível abrir %1: %2.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>Não foi possível ler %1: %2.</translation>
    </message>
    <message>
        <source>%1 is no lesson. %2</source>
        <translation>%1 não é uma lição. %2</translation>
    </message>
    <message>
        <source>%1 gives no pair, so no lesson was opened.</source>
        <translation>%1 não dá nenhum par, então nenhuma lição foi aberta.</translation>
    </message>
    <message numerus="yes">
        <source>Of %1, %n pairs are open; these lines give none:</source>
        <extracomment>%1 is the file&apos;s name; %n the number of pairs opened.</extracomment>
        <translation>
            <numerusform>De %1, %n par está aberto; estas linhas não dão nenhum:</numerusform>
            <numerusform>De %1, %n pares estão abertos; estas linhas não dão nenhum:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The pasted text gives %n pairs, one a line.</source>
        <translation>
            <numerusform>O texto colado dá %n par, um por linha.</numerusform>
            <numerusform>O texto colado dá %n pares, um por linha.</numerusform>
        </translation>
    </message>
    <message>
        <source>These lines give none:</source>
        <translation>Estas linhas não dão nenhum:</translation>
    </message>
    <message>
        <source>Paste a lesson</source>
        <translation>Colar uma lição</translation>
    </message>
    <message>
        <source>Open as a lesson</source>
        <translation>Abrir como lição</translation>
    </message>
    <message>
        <source>Save the lesson</source>
        <translation>Salvar a lição</translation>
    </message>
    <message>
        <source>The lesson could not be saved as %1: %2.</source>
        <translation>Não foi possível salvar a lição como %1: %2.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>And %n more lines.</source>
        <extracomment>After the first lines that give no pair: how many more there are.</extracomment>
        <translation>
            <numerusform>E mais %n linha.</numerusform>
            <numerusform>E mais %n linhas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs that the class added to this lesson are not saved. Save the lesson before another one is opened?</source>
        <extracomment>Asked before another lesson is opened; the buttons are Save, Discard and Cancel.</extracomment>
        <translation>
            <numerusform>%n par que a turma adicionou a esta lição não está salvo. Salvar a lição antes de abrir outra?</numerusform>
            <numerusform>%n pares que a turma adicionou a esta lição não estão salvos. Salvar a lição antes de abrir outra?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LessonSettings</name>
    <message>
        <source>&quot;%1&quot; is not a mode; the modes are names, numbers, predict, do and presentation.</source>
        <extracomment>A lesson&apos;s line of modes names one that is none; keep the words of the modes as they are: a lesson file says them in English in every language.</extracomment>
        <translation>“%1” não é um modo; os modos são names, numbers, predict, do e presentation.</translation>
    </message>
    <message>
        <source>predict and do are one at a time: name one of them.</source>
        <translation>predict e do vão um de cada vez: nomeie só um.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a challenge; the challenges are crossing, first-rules-out, both-hold-apart, only-second-rules-out, touching, t, collinear-overlapping, collinear-apart and parallel-apart.</source>
        <extracomment>Keep the challenges&apos; words as they are: a lesson file says them in English.</extracomment>
        <translation>“%1” não é um desafio; os desafios são crossing, first-rules-out, both-hold-apart, only-second-rules-out, touching, t, collinear-overlapping, collinear-apart e parallel-apart.</translation>
    </message>
    <message>
        <source>A lesson sets one challenge; this is a second.</source>
        <translation>Uma lição propõe um só desafio; este é um segundo.</translation>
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
        <translation>A explicação voltou: o passo %1 vem a seguir.</translation>
    </message>
</context>
<context>
    <name>NumbersWindow</name>
    <message>
        <source>Numbers of the test</source>
        <translation>Números do teste</translation>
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
        <translation>primeiro segmento de %1 a %2; segundo segmento de %3 a %4</translation>
    </message>
</context>
<context>
    <name>PairText</name>
    <message>
        <source>a no-break space</source>
        <translation>um espaço não separável</translation>
    </message>
    <message>
        <source>a figure space</source>
        <translation>um espaço de algarismo</translation>
    </message>
    <message>
        <source>a thin space</source>
        <translation>um espaço fino</translation>
    </message>
    <message>
        <source>a zero-width space</source>
        <translation>um espaço de largura zero</translation>
    </message>
    <message>
        <source>a narrow no-break space</source>
        <translation>um espaço fino não separável</translation>
    </message>
    <message>
        <source>a zero-width no-break space</source>
        <translation>um espaço não separável de largura zero</translation>
    </message>
    <message>
        <source>a minus sign, not a hyphen</source>
        <translation>um sinal de menos, não um hífen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number (it holds %2); a pair takes eight whole numbers, in the order x1 y1 x2 y2 x3 y3 x4 y4.</source>
        <extracomment>A paste&apos;s problem. %1 is the word as pasted, %2 a character&apos;s code, as U+00A0.</extracomment>
        <translation>&quot;%1&quot; não é um número inteiro (contém %2); um par leva oito números inteiros, na ordem x1 y1 x2 y2 x3 y3 x4 y4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number (it holds %2, %3); a pair takes eight whole numbers, in the order x1 y1 x2 y2 x3 y3 x4 y4.</source>
        <extracomment>As above; %3 is the character&apos;s name, as &quot;a no-break space&quot;.</extracomment>
        <translation>&quot;%1&quot; não é um número inteiro (contém %2, %3); um par leva oito números inteiros, na ordem x1 y1 x2 y2 x3 y3 x4 y4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number; a pair takes eight whole numbers, in the order x1 y1 x2 y2 x3 y3 x4 y4.</source>
        <extracomment>A paste&apos;s problem; %1 is the word as pasted.</extracomment>
        <translation>&quot;%1&quot; não é um número inteiro; um par leva oito números inteiros, na ordem x1 y1 x2 y2 x3 y3 x4 y4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; looks like a number with a decimal comma; a pair takes eight whole numbers, in the order x1 y1 x2 y2 x3 y3 x4 y4.</source>
        <extracomment>A paste&apos;s problem; %1 is the spreadsheet&apos;s cell, as &quot;1,5&quot;.</extracomment>
        <translation>&quot;%1&quot; parece um número com vírgula decimal; um par leva oito números inteiros, na ordem x1 y1 x2 y2 x3 y3 x4 y4.</translation>
    </message>
    <message>
        <source>%1 is %2, outside its range %3 to %4.</source>
        <extracomment>A paste&apos;s problem: %1 is a coordinate&apos;s name, as x1, %2 its number as pasted, %3 and %4 the lowest and highest its field takes.</extracomment>
        <translation>%1 é %2, fora do seu intervalo de %3 a %4.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n numbers; a pair takes eight, in the order x1 y1 x2 y2 x3 y3 x4 y4.</source>
        <extracomment>A paste&apos;s problem: how many numbers it found.</extracomment>
        <translation>
            <numerusform>%n número encontrado; um par leva oito, na ordem x1 y1 x2 y2 x3 y3 x4 y4.</numerusform>
            <numerusform>%n números encontrados; um par leva oito, na ordem x1 y1 x2 y2 x3 y3 x4 y4.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Predictions</name>
    <message>
        <source>%1 and %2 have opposite signs: %3</source>
        <extracomment>Why the answer is right: %1 and %2 are cross products, as &quot;d1 = -17000&quot;; %3 says where the ends lie, as &quot;p3 and p4 lie on opposite sides of the line through p1 and p2.&quot;</extracomment>
        <translation>%1 e %2 têm sinais opostos: %3</translation>
    </message>
    <message>
        <source>%1 and %2 have the same sign: %3</source>
        <translation>%1 e %2 têm o mesmo sinal: %3</translation>
    </message>
    <message>
        <source>%1 and %2 include 0: %3</source>
        <translation>%1 e %2 incluem 0: %3</translation>
    </message>
    <message>
        <source>x %1 and %2 overlap</source>
        <extracomment>The rectangles&apos; x ranges, as &quot;100 to 200&quot; each, then their y ranges.</extracomment>
        <translation>em x, %1 e %2 se sobrepõem</translation>
    </message>
    <message>
        <source>x %1 and %2 do not overlap</source>
        <translation>em x, %1 e %2 não se sobrepõem</translation>
    </message>
    <message>
        <source>y %1 and %2 overlap</source>
        <translation>em y, %1 e %2 se sobrepõem</translation>
    </message>
    <message>
        <source>y %1 and %2 do not overlap</source>
        <translation>em y, %1 e %2 não se sobrepõem</translation>
    </message>
    <message>
        <source>The rectangles&apos; ranges: %1, %2.</source>
        <extracomment>Why the answer is right; %1 is what the x ranges do, as &quot;x 100 to 200 and 50 to 150 overlap&quot;, %2 what the y ranges do.</extracomment>
        <translation>Os intervalos dos retângulos: %1, %2.</translation>
    </message>
    <message>
        <source>Do p3 and p4 lie on different sides of the line through p1 and p2, or on it?</source>
        <extracomment>Predict&apos;s question before Step 2, in the question window, which wraps it.</extracomment>
        <translation>p3 e p4 estão em lados diferentes da reta que passa por p1 e p2, ou sobre ela?</translation>
    </message>
    <message>
        <source>Do p1 and p2 lie on different sides of the line through p3 and p4, or on it?</source>
        <translation>p1 e p2 estão em lados diferentes da reta que passa por p3 e p4, ou sobre ela?</translation>
    </message>
    <message>
        <source>Do the two bounding rectangles overlap?</source>
        <translation>Os dois retângulos delimitadores se sobrepõem?</translation>
    </message>
    <message>
        <source>Do the segments cross?</source>
        <translation>Os segmentos se cruzam?</translation>
    </message>
    <message>
        <source>On different sides</source>
        <extracomment>Predict&apos;s answers, each on a button of the question window: about 40 characters.</extracomment>
        <translation>Em lados diferentes</translation>
    </message>
    <message>
        <source>On the same side</source>
        <translation>Do mesmo lado</translation>
    </message>
    <message>
        <source>On the line</source>
        <translation>Sobre a reta</translation>
    </message>
    <message>
        <source>They overlap</source>
        <translation>Eles se sobrepõem</translation>
    </message>
    <message>
        <source>They do not overlap</source>
        <translation>Eles não se sobrepõem</translation>
    </message>
    <message>
        <source>They cross</source>
        <translation>Eles se cruzam</translation>
    </message>
    <message>
        <source>They do not cross</source>
        <translation>Eles não se cruzam</translation>
    </message>
    <message>
        <source>Both inequalities hold and the bounding rectangles overlap.</source>
        <translation>As duas desigualdades valem e os retângulos delimitadores se sobrepõem.</translation>
    </message>
    <message>
        <source>The test rules the crossing out.</source>
        <translation>O teste exclui o cruzamento.</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <extracomment>Predict&apos;s score, as &quot;3 of 4 right&quot;.</extracomment>
        <translation>%1 de %2 certas</translation>
    </message>
    <message>
        <source>Not so: on different sides. %1</source>
        <extracomment>Predict, after a wrong answer: the right one, the two ends lie on different sides of the line; then %1, why, in the stage&apos;s numbers.</extracomment>
        <translation>Não: estão em lados diferentes. %1</translation>
    </message>
    <message>
        <source>Not so: on the same side. %1</source>
        <extracomment>Predict, after a wrong answer: both ends lie on the same side of the line; %1 is why.</extracomment>
        <translation>Não: estão do mesmo lado. %1</translation>
    </message>
    <message>
        <source>Not so: on the line. %1</source>
        <extracomment>Predict, after a wrong answer: an end lies on the line itself; %1 is why.</extracomment>
        <translation>Não: uma extremidade está sobre a reta. %1</translation>
    </message>
    <message>
        <source>Not so: they overlap. %1</source>
        <extracomment>Predict, after a wrong answer: the two bounding rectangles overlap; %1 is why.</extracomment>
        <translation>Não: eles se sobrepõem. %1</translation>
    </message>
    <message>
        <source>Not so: they do not overlap. %1</source>
        <extracomment>Predict, after a wrong answer: the two bounding rectangles do not overlap; %1 is why.</extracomment>
        <translation>Não: eles não se sobrepõem. %1</translation>
    </message>
    <message>
        <source>Not so: they cross. %1</source>
        <extracomment>Predict, after a wrong answer: the segments cross; %1 is why.</extracomment>
        <translation>Não: eles se cruzam. %1</translation>
    </message>
    <message>
        <source>Not so: they do not cross. %1</source>
        <extracomment>Predict, after a wrong answer: the segments do not cross; %1 is why.</extracomment>
        <translation>Não: eles não se cruzam. %1</translation>
    </message>
</context>
<context>
    <name>PresentationWindow</name>
    <message>
        <source>Presentation view</source>
        <translation>Modo de apresentação</translation>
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
        <translation>Não conseguido</translation>
    </message>
    <message>
        <source>First inequality</source>
        <extracomment>A part of the test the answers are counted by.</extracomment>
        <translation>Primeira desigualdade</translation>
    </message>
    <message>
        <source>Second inequality</source>
        <translation>Segunda desigualdade</translation>
    </message>
    <message>
        <source>Rectangles</source>
        <translation>Retângulos</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredito</translation>
    </message>
    <message>
        <source>Challenges</source>
        <translation>Desafios</translation>
    </message>
    <message>
        <source>this is not a results file: its first line is not the header of one.</source>
        <extracomment>A file given to vantrel --summary whose first line is not a results file&apos;s.</extracomment>
        <translation>não é um arquivo de resultados: a primeira linha não é o cabeçalho de um.</translation>
    </message>
    <message>
        <source>%1 fields, where a row of results has %2.</source>
        <extracomment>%1 and %2 are numbers of fields.</extracomment>
        <translation>%1 campos, onde uma linha de resultados tem %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a pair.</source>
        <extracomment>%1 is the pair&apos;s field as the file gives it.</extracomment>
        <translation>“%1” não é um par.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a part of the test, or &quot;%2&quot; not yes or no.</source>
        <translation>“%1” não é uma parte do teste, ou “%2” não é yes nem no.</translation>
    </message>
    <message>
        <source>a quote here is never closed.</source>
        <translation>umas aspas abertas aqui nunca se fecham.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A part of the test and its count: %1 is the part, %2 as &quot;12 of 15 right&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The answers that were wrong:</source>
        <translation>As respostas erradas:</translation>
    </message>
    <message>
        <source>%1: %2 Answered: %3. Right: %4.</source>
        <extracomment>An answer that was wrong, in the results window: %1 the pair, %2 the question, %3 the answer given, %4 the right one.</extracomment>
        <translation>%1: %2 Resposta: %3. Certa: %4.</translation>
    </message>
    <message>
        <source>The pairs most often answered wrong:</source>
        <translation>Os pares mais vezes errados:</translation>
    </message>
    <message numerus="yes">
        <source>  %n times wrong: %1</source>
        <extracomment>A pair most often answered wrong in the summary; %1 is the pair&apos;s numbers and case.</extracomment>
        <translation>
            <numerusform>  %n vez errado: %1</numerusform>
            <numerusform>  %n vezes errado: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsKeeper</name>
    <message>
        <source>Save the results</source>
        <translation>Salvar os resultados</translation>
    </message>
    <message>
        <source>Your name, for the teacher (you may leave it empty):</source>
        <translation>Seu nome, para o professor (pode deixar vazio):</translation>
    </message>
    <message>
        <source>No answers yet: predict each step (F6), do each step yourself (F7), or check a challenge (F8).</source>
        <translation>Ainda não há respostas: preveja cada passo (F6), faça cada passo você mesmo (F7) ou verifique um desafio (F8).</translation>
    </message>
    <message>
        <source>Results for a spreadsheet (*.csv)</source>
        <translation>Resultados para uma planilha (*.csv)</translation>
    </message>
    <message>
        <source>The results could not be saved as %1: %2.</source>
        <translation>Não foi possível salvar os resultados como %1: %2.</translation>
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
        <translation>Coordenadas do primeiro segmento:</translation>
    </message>
    <message>
        <source>Coordinates of the second segment:</source>
        <translation>Coordenadas do segundo segmento:</translation>
    </message>
</context>
<context>
    <name>SpokenWords</name>
    <message>
        <source>the cross product of %1 and %2</source>
        <extracomment>Spoken for &quot;(%1)x(%2)&quot;, the cross product of two vectors, as &quot;p3 minus p1&quot;, where it stands first, as in &quot;the cross product of ... times ...&quot;.</extracomment>
        <translation>o produto vetorial de %1 e %2</translation>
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
        <translation>é no máximo zero</translation>
    </message>
    <message>
        <source>&lt;=0 is true</source>
        <extracomment>How the Step1 and Step2 messages write their inequality&apos;s end, exactly as in their translations: it is spoken as &quot;is at most zero&quot; in the words above.</extracomment>
        <translation>&lt;=0</translation>
    </message>
    <message>
        <source>is greater than zero</source>
        <translation>é maior que zero</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>Spoken for the &quot;*&quot; of a product.</extracomment>
        <translation>vezes</translation>
    </message>
    <message>
        <source>equals</source>
        <extracomment>Spoken for the &quot;=&quot; of the numbers window&apos;s lines.</extracomment>
        <translation>é igual a</translation>
    </message>
    <message>
        <source>equals the cross product of %1 and %2</source>
        <extracomment>Spoken for &quot; = (%1)x(%2)&quot; of the numbers window, as in &quot;d1 equals the cross product of p3 minus p1 and p2 minus p1&quot;: the cross product as what d1 equals.</extracomment>
        <translation>é igual ao produto vetorial de %1 e %2</translation>
    </message>
    <message>
        <source>, which is at most zero</source>
        <extracomment>Spoken for &quot;&lt;= 0&quot; after a value in the numbers window&apos;s lines, a clause of its own with its verb, as in &quot;d1 times d2 equals minus 119000000, which is at most zero: holds&quot;.</extracomment>
        <translation>, que é no máximo zero</translation>
    </message>
</context>
<context>
    <name>StageDoer</name>
    <message>
        <source>Doing each step yourself: Step asks you to do the stage first; Step again, or Show me, performs it.</source>
        <translation>Fazer cada passo você mesmo: Passo pede primeiro que você faça a etapa; Passo de novo, ou Mostre-me, a realiza.</translation>
    </message>
    <message>
        <source>Doing each step off.</source>
        <translation>Fazer cada passo desligado.</translation>
    </message>
    <message>
        <source>Corner %1 at x %2, y %3.</source>
        <extracomment>A corner of the rectangle the learner draws, 1 or 2, and where it is now.</extracomment>
        <translation>Canto %1 em x %2, y %3.</translation>
    </message>
</context>
<context>
    <name>StageFigures</name>
    <message>
        <source>Save all stages</source>
        <translation>Salvar todas as etapas</translation>
    </message>
    <message>
        <source>SVG drawings, sharp at any size (*.svg)</source>
        <translation>Desenhos SVG, nítidos em qualquer tamanho (*.svg)</translation>
    </message>
    <message>
        <source>The stages could not be saved as %1: %2.</source>
        <translation>Não foi possível salvar as etapas como %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more files</source>
        <extracomment>Said as &quot;Saved to %1 and %n more files&quot;: %1 is the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>%1 e mais %n arquivo</numerusform>
            <numerusform>%1 e mais %n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>These files exist already: %1. Replace them?</source>
        <translation>Estes arquivos já existem: %1. Substituí-los?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>The stages were saved, but %1, of another pair, could not be removed: %2.</source>
        <extracomment>%1 is a file&apos;s place, %2 why it could not be removed.</extracomment>
        <translation>As etapas foram salvas, mas não foi possível remover %1, de outro par: %2.</translation>
    </message>
    <message>
        <source>Remove the files of another pair&apos;s later stages, which this pair&apos;s explanation does not reach: %1?</source>
        <extracomment>%1 names the files, a comma between two.</extracomment>
        <translation>Remover os arquivos de etapas posteriores de outro par, às quais a explicação deste par não chega: %1?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>These files exist already: %1. Replace them, and remove the files of another pair&apos;s later stages: %2?</source>
        <extracomment>%1 names the files replaced, %2 those removed, a comma between two.</extracomment>
        <translation>Estes arquivos já existem: %1. Substituí-los e remover os arquivos de etapas posteriores de outro par: %2?</translation>
    </message>
</context>
<context>
    <name>StageTasks</name>
    <message>
        <source>Not so: %1. Try again.</source>
        <extracomment>A task done wrong; %1 is how to find the right answer, in the stage&apos;s numbers, as &quot;d1 * d2 = -119000000&quot;. The learner answers again.</extracomment>
        <translation>Não: %1. Tente de novo.</translation>
    </message>
    <message>
        <source>Not so. Work it out: %1. Try again.</source>
        <extracomment>A wrong sign of a cross product; %1 is its working, as &quot;d1 = (p3-p1)x(p2-p1) = (-50, 120)x(100, 100)&quot;. Keep the formula as it is.</extracomment>
        <translation>Não. Calcule: %1. Tente de novo.</translation>
    </message>
    <message>
        <source>Right: %1 is positive.</source>
        <extracomment>%1 is a cross product with its value, as &quot;d1 = 7000&quot;.</extracomment>
        <translation>Certo: %1 é positivo.</translation>
    </message>
    <message>
        <source>Right: %1 is negative.</source>
        <translation>Certo: %1 é negativo.</translation>
    </message>
    <message>
        <source>Right: %1 is zero.</source>
        <translation>Certo: %1 é zero.</translation>
    </message>
    <message>
        <source>Right. %1</source>
        <extracomment>%1 is why, as &quot;d1 = -17000 and d2 = 7000 have opposite signs: p3 and p4 lie on opposite sides of the line through p1 and p2.&quot;</extracomment>
        <translation>Certo. %1</translation>
    </message>
    <message>
        <source>Not so: the x ranges are %1 and %2. Try again.</source>
        <extracomment>%1 and %2 are the two rectangles&apos; x ranges, as &quot;100 to 200&quot;.</extracomment>
        <translation>Não: os intervalos em x são %1 e %2. Tente de novo.</translation>
    </message>
    <message>
        <source>Not so: the y ranges are %1 and %2. Try again.</source>
        <translation>Não: os intervalos em y são %1 e %2. Tente de novo.</translation>
    </message>
    <message>
        <source>Right: %1.</source>
        <extracomment>%1 is what the ranges do, as &quot;x 100 to 200 and 50 to 150 overlap&quot;.</extracomment>
        <translation>Certo: %1.</translation>
    </message>
    <message numerus="yes">
        <source>the left side %n pixels too far left</source>
        <translation>
            <numerusform>o lado esquerdo %n pixel à esquerda demais</numerusform>
            <numerusform>o lado esquerdo %n pixels à esquerda demais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the left side %n pixels too far right</source>
        <translation>
            <numerusform>o lado esquerdo %n pixel à direita demais</numerusform>
            <numerusform>o lado esquerdo %n pixels à direita demais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the right side %n pixels too far left</source>
        <translation>
            <numerusform>o lado direito %n pixel à esquerda demais</numerusform>
            <numerusform>o lado direito %n pixels à esquerda demais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the right side %n pixels too far right</source>
        <translation>
            <numerusform>o lado direito %n pixel à direita demais</numerusform>
            <numerusform>o lado direito %n pixels à direita demais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the top side %n pixels too high</source>
        <translation>
            <numerusform>o lado de cima %n pixel alto demais</numerusform>
            <numerusform>o lado de cima %n pixels alto demais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the top side %n pixels too low</source>
        <translation>
            <numerusform>o lado de cima %n pixel baixo demais</numerusform>
            <numerusform>o lado de cima %n pixels baixo demais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the bottom side %n pixels too high</source>
        <translation>
            <numerusform>o lado de baixo %n pixel alto demais</numerusform>
            <numerusform>o lado de baixo %n pixels alto demais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the bottom side %n pixels too low</source>
        <translation>
            <numerusform>o lado de baixo %n pixel baixo demais</numerusform>
            <numerusform>o lado de baixo %n pixels baixo demais</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: is it positive, negative or zero?</source>
        <extracomment>A task in the window where the learner does each step; %1 is a cross product, as &quot;d1 = (p3-p1)x(p2-p1)&quot;. Keep the formula as it is.</extracomment>
        <translation>%1: é positivo, negativo ou zero?</translation>
    </message>
    <message>
        <source>Does the first inequality, d1 * d2 &lt;= 0, hold?</source>
        <extracomment>Keep the formula as it is.</extracomment>
        <translation>A primeira desigualdade, d1 * d2 &lt;= 0, vale?</translation>
    </message>
    <message>
        <source>Does the second inequality, d3 * d4 &lt;= 0, hold?</source>
        <translation>A segunda desigualdade, d3 * d4 &lt;= 0, vale?</translation>
    </message>
    <message>
        <source>Draw the red bounding rectangle of p1p2 on the board: drag from one corner to the other, or choose a corner with 1 or 2 and move it with the arrow keys, with Shift by ten. Then check it.</source>
        <extracomment>The learner draws a segment&apos;s bounding rectangle on the board; the window wraps it.</extracomment>
        <translation>Desenhe no quadro o retângulo delimitador vermelho de p1p2: arraste de um canto ao outro, ou escolha um canto com 1 ou 2 e mova-o com as setas, com Shift de dez em dez. Depois verifique-o.</translation>
    </message>
    <message>
        <source>Draw the blue bounding rectangle of p3p4 on the board: drag from one corner to the other, or choose a corner with 1 or 2 and move it with the arrow keys, with Shift by ten. Then check it.</source>
        <translation>Desenhe no quadro o retângulo delimitador azul de p3p4: arraste de um canto ao outro, ou escolha um canto com 1 ou 2 e mova-o com as setas, com Shift de dez em dez. Depois verifique-o.</translation>
    </message>
    <message>
        <source>Do the rectangles&apos; x ranges overlap?</source>
        <translation>Os intervalos em x dos retângulos se sobrepõem?</translation>
    </message>
    <message>
        <source>Do the rectangles&apos; y ranges overlap?</source>
        <translation>Os intervalos em y dos retângulos se sobrepõem?</translation>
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
        <translation>Zero</translation>
    </message>
    <message>
        <source>It holds</source>
        <extracomment>Whether an inequality holds, on a button.</extracomment>
        <translation>Vale</translation>
    </message>
    <message>
        <source>It does not hold</source>
        <translation>Não vale</translation>
    </message>
    <message>
        <source>Not so. %1 Try again.</source>
        <extracomment>The verdict answered wrong; %1 is why it is otherwise. The learner answers again.</extracomment>
        <translation>Não. %1 Tente de novo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number: type digits, after a minus sign for a negative value.</source>
        <extracomment>A typed value refused; %1 is what was typed.</extracomment>
        <translation>“%1” não é um número inteiro: digite algarismos, depois de um sinal de menos para um valor negativo.</translation>
    </message>
    <message>
        <source>%1 lies beyond the 64-bit range, %2 to %3.</source>
        <extracomment>A typed value refused; %1 is what was typed, %2 and %3 the lowest and the highest 64-bit whole numbers.</extracomment>
        <translation>%1 está fora do intervalo de 64 bits, de %2 a %3.</translation>
    </message>
    <message>
        <source>%1 is not the value of %2. Try again, or choose its sign.</source>
        <extracomment>%1 is the value typed, %2 the cross product&apos;s name, as &quot;d1&quot;.</extracomment>
        <translation>%1 não é o valor de %2. Tente de novo ou escolha o sinal.</translation>
    </message>
    <message>
        <source>Right: %1. Now choose its sign.</source>
        <extracomment>%1 is the cross product with its value, as &quot;d1 = -17000&quot;.</extracomment>
        <translation>Certo: %1. Agora escolha o sinal.</translation>
    </message>
    <message>
        <source>Right: exact, x %1 and y %2.</source>
        <extracomment>The rectangle drawn is the bounding rectangle; %1 and %2 are its ranges, as &quot;100 to 200&quot;.</extracomment>
        <translation>Certo: exato, x %1 e y %2.</translation>
    </message>
</context>
<context>
    <name>StepExplanation</name>
    <message>
        <source>Step1: Checking if (p3-p1)x(p2-p1)*(p4-p1)x(p2-p1)&lt;=0 is true.</source>
        <extracomment>p1 to p4 are the segments&apos; ends, x the cross product, * times; keep the formula as it is. It fits the status line, 464 px wide: about 100 characters.</extracomment>
        <translation>Passo 1: verificando se (p3-p1)x(p2-p1)*(p4-p1)x(p2-p1)&lt;=0.</translation>
    </message>
    <message>
        <source>Step2: The first inequality is true. Checking if (p1-p3)x(p4-p3)*(p2-p3)x(p4-p3)&lt;=0 is true.</source>
        <extracomment>Keep the formula as it is. It fits the status line, 464 px wide: about 100 characters.</extracomment>
        <translation>Passo 2: a primeira desigualdade vale. Verificando se (p1-p3)x(p4-p3)*(p2-p3)x(p4-p3)&lt;=0.</translation>
    </message>
    <message>
        <source>Step2: The first inequality is not true. Segments are not crossing.</source>
        <extracomment>The status line is 464 px wide: about 100 characters.</extracomment>
        <translation>Passo 2: a primeira desigualdade não vale. Os segmentos não se cruzam.</translation>
    </message>
    <message>
        <source>Step3: Both of inequalities are true. Checking if rectangles are crossing.</source>
        <extracomment>The rectangles are the segments&apos; bounding rectangles. The status line is 464 px wide: about 100 characters.</extracomment>
        <translation>Passo 3: as duas desigualdades valem. Verificando se os retângulos se sobrepõem.</translation>
    </message>
    <message>
        <source>Step3: The second inequality is not true. Segments are not crossing.</source>
        <extracomment>The status line is 464 px wide: about 100 characters.</extracomment>
        <translation>Passo 3: a segunda desigualdade não vale. Os segmentos não se cruzam.</translation>
    </message>
    <message>
        <source>Step4: Rectangles are crossing.</source>
        <extracomment>The segments&apos; bounding rectangles overlap. The status line: about 100 characters.</extracomment>
        <translation>Passo 4: os retângulos se sobrepõem.</translation>
    </message>
    <message>
        <source>Step4: Rectangles are not crossing. Segments are not crossing.</source>
        <extracomment>The status line is 464 px wide: about 100 characters.</extracomment>
        <translation>Passo 4: os retângulos não se sobrepõem. Os segmentos não se cruzam.</translation>
    </message>
    <message>
        <source>Step5: Rectangles are crossing, the first and second inequalities are true. Segments are crossing.</source>
        <extracomment>The status line is 464 px wide: about 100 characters.</extracomment>
        <translation>Passo 5: os retângulos se sobrepõem e as duas desigualdades valem. Os segmentos se cruzam.</translation>
    </message>
    <message>
        <source>Step waits at Step%1, which this pair does not reach: it fails the first inequality (d1 * d2 &gt; 0). Restart the explanation, or Clear, begins again at Step1.</source>
        <extracomment>The pair was replaced in the middle of an explanation by one that stops before that stage. %1 is the stage&apos;s number; keep the formula as it is.</extracomment>
        <translation>“Passo” espera no passo %1, que este par não alcança: ele não cumpre a primeira desigualdade (d1 * d2 &gt; 0). Reiniciar a explicação, ou Limpar, recomeça no passo 1.</translation>
    </message>
    <message>
        <source>Step waits at Step%1, which this pair does not reach: it fails the second inequality (d3 * d4 &gt; 0). Restart the explanation, or Clear, begins again at Step1.</source>
        <extracomment>As above, for the second inequality.</extracomment>
        <translation>“Passo” espera no passo %1, que este par não alcança: ele não cumpre a segunda desigualdade (d3 * d4 &gt; 0). Reiniciar a explicação, ou Limpar, recomeça no passo 1.</translation>
    </message>
    <message>
        <source>Step waits at Step%1, which this pair does not reach: it has rectangles that do not cross. Restart the explanation, or Clear, begins again at Step1.</source>
        <extracomment>As above, for a pair whose bounding rectangles do not overlap.</extracomment>
        <translation>“Passo” espera no passo %1, que este par não alcança: seus retângulos não se sobrepõem. Reiniciar a explicação, ou Limpar, recomeça no passo 1.</translation>
    </message>
</context>
<context>
    <name>StepNumbers</name>
    <message>
        <source>%1 &lt;= 0: holds</source>
        <extracomment>%1 is &quot;d1 * d2 = -119000000&quot;, a product of two cross products; keep &quot;&lt;= 0&quot;.</extracomment>
        <translation>%1 &lt;= 0: vale</translation>
    </message>
    <message>
        <source>%1 &lt;= 0: does not hold</source>
        <translation>%1 &lt;= 0: não vale</translation>
    </message>
    <message>
        <source>first: x %1, y %2</source>
        <extracomment>The first segment&apos;s bounding rectangle: %1 its x range, %2 its y range, as &quot;100..200&quot;.</extracomment>
        <translation>primeiro: x %1, y %2</translation>
    </message>
    <message>
        <source>second: x %1, y %2</source>
        <extracomment>As above, for the second segment&apos;s rectangle.</extracomment>
        <translation>segundo: x %1, y %2</translation>
    </message>
    <message>
        <source>x ranges overlap, y ranges overlap</source>
        <extracomment>The two bounding rectangles&apos; x ranges and their y ranges.</extracomment>
        <translation>intervalos em x se sobrepõem, intervalos em y se sobrepõem</translation>
    </message>
    <message>
        <source>x ranges overlap, y ranges do not overlap</source>
        <translation>intervalos em x se sobrepõem, intervalos em y não se sobrepõem</translation>
    </message>
    <message>
        <source>x ranges do not overlap, y ranges overlap</source>
        <translation>intervalos em x não se sobrepõem, intervalos em y se sobrepõem</translation>
    </message>
    <message>
        <source>x ranges do not overlap, y ranges do not overlap</source>
        <translation>intervalos em x não se sobrepõem, intervalos em y não se sobrepõem</translation>
    </message>
    <message>
        <source>Decided by d1 * d2 &gt; 0: the segments do not cross.</source>
        <translation>Decidido por d1 * d2 &gt; 0: os segmentos não se cruzam.</translation>
    </message>
    <message>
        <source>Decided by d3 * d4 &gt; 0: the segments do not cross.</source>
        <translation>Decidido por d3 * d4 &gt; 0: os segmentos não se cruzam.</translation>
    </message>
    <message>
        <source>Decided by the rectangles, which do not cross: the segments do not cross.</source>
        <translation>Decidido pelos retângulos, que não se sobrepõem: os segmentos não se cruzam.</translation>
    </message>
    <message>
        <source>Decided by both inequalities and the rectangles: the segments cross.</source>
        <translation>Decidido pelas duas desigualdades e pelos retângulos: os segmentos se cruzam.</translation>
    </message>
    <message>
        <source>Press Step to see the numbers of the test.</source>
        <translation>Pressione Passo para ver os números do teste.</translation>
    </message>
    <message>
        <source>Press Step and answer its question to see the numbers of the test.</source>
        <translation>Pressione Passo e responda à pergunta para ver os números do teste.</translation>
    </message>
    <message>
        <source>Click the ends still to place on the board: p2, then p3 and p4.</source>
        <extracomment>Point entry: p1 to p4 are the ends the board&apos;s clicks place.</extracomment>
        <translation>Clique no quadro as extremidades que faltam: p2, depois p3 e p4.</translation>
    </message>
    <message>
        <source>Click the ends still to place on the board: p3, then p4.</source>
        <translation>Clique no quadro as extremidades que faltam: p3, depois p4.</translation>
    </message>
    <message>
        <source>Click the end still to place on the board: p4.</source>
        <translation>Clique no quadro a extremidade que falta: p4.</translation>
    </message>
    <message>
        <source>Define a pair first: type its ends and press Construct, press Random, or click four points on the board.</source>
        <translation>Defina primeiro um par: digite suas extremidades e pressione Construir, pressione Aleatório ou clique em quatro pontos do quadro.</translation>
    </message>
</context>
<context>
    <name>StepPredictor</name>
    <message>
        <source>Right. %1</source>
        <translation>Certo. %1</translation>
    </message>
    <message>
        <source>Predict the step</source>
        <translation>Prever o passo</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Vantrel (by the Vantrel authors)</source>
        <extracomment>The main window&apos;s title: about 120 characters.</extracomment>
        <translation>Vantrel (pelos autores do Vantrel)</translation>
    </message>
    <message>
        <source>Drawing board</source>
        <translation>Quadro de desenho</translation>
    </message>
    <message>
        <source>Random</source>
        <extracomment>A button 105 px wide: about 20 characters.</extracomment>
        <translation>Aleatório</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>A button 105 px wide: about 20 characters.</extracomment>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>A button 105 px wide: about 20 characters.</extracomment>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>A button 105 px wide: about 20 characters.</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button 105 px wide: about 20 characters.</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Construct</source>
        <extracomment>A button 105 px wide: about 20 characters.</extracomment>
        <translation>Construir</translation>
    </message>
    <message>
        <source>x1, first segment</source>
        <translation>x1, primeiro segmento</translation>
    </message>
    <message>
        <source>x2, first segment</source>
        <translation>x2, primeiro segmento</translation>
    </message>
    <message>
        <source>y1, first segment</source>
        <translation>y1, primeiro segmento</translation>
    </message>
    <message>
        <source>y2, first segment</source>
        <translation>y2, primeiro segmento</translation>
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
        <translation>Veredito</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>here.</source>
        <extracomment>The link to the page on the algorithm, where the first line&apos;s sentence puts it: about 6 characters.</extracomment>
        <translation>aqui.</translation>
    </message>
    <message>
        <source>You can use one of three methods to define coordinates of segments:</source>
        <extracomment>A line 402 px wide: about 90 characters.</extracomment>
        <translation>Um par pode ser definido de três maneiras:</translation>
    </message>
    <message>
        <source>1. Press &quot;random&quot; to choose random coordinates; </source>
        <extracomment>A line 288 px wide: about 62 characters.</extracomment>
        <translation>1. Pressione &quot;Aleatório&quot; para coordenadas ao acaso;</translation>
    </message>
    <message>
        <source>2. Set up coordinates of segments and press &quot;Construct&quot;;</source>
        <extracomment>A line 336 px wide: about 75 characters.</extracomment>
        <translation>2. Digite as coordenadas e pressione &quot;Construir&quot;;</translation>
    </message>
    <message>
        <source>3. Set up four points by the way of pressing on special part of program`s window.</source>
        <extracomment>A line that ends at the window&apos;s edge: 425 px, about 95 characters.</extracomment>
        <translation>3. Clique em quatro pontos do quadro da janela.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A button 97 px wide: about 18 characters.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Vantrel %1, by the Vantrel authors</source>
        <extracomment>%1 is the program&apos;s version, as 1.1. A line 186 px wide: about 40 characters.</extracomment>
        <translation>Vantrel %1, pelos autores do Vantrel</translation>
    </message>
    <message>
        <source>This viewer shows if segments are crossing or not. Description of the algorithm is %1</source>
        <extracomment>The first line of the help window; %1 is the link to the page on the algorithm, &quot;here.&quot;, placed where the language puts it. Up to the link 390 px, about 85 characters.</extracomment>
        <translation>Este programa mostra se dois segmentos se cruzam. O algoritmo é descrito %1</translation>
    </message>
</context>
<context>
    <name>TactileFigure</name>
    <message>
        <source>Vantrel figure for tactile printing</source>
        <translation>Figura do Vantrel para impressão em relevo</translation>
    </message>
    <message>
        <source>An empty board.</source>
        <translation>Um quadro vazio.</translation>
    </message>
</context>
<context>
    <name>TaskWindow</name>
    <message>
        <source>Do the step</source>
        <translation>Fazer o passo</translation>
    </message>
    <message>
        <source>Its value, if you have worked it out (Enter checks it):</source>
        <translation>O valor, se você o calculou (Enter o verifica):</translation>
    </message>
    <message>
        <source>Check the rectangle</source>
        <translation>Verificar o retângulo</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Mostre-me</translation>
    </message>
    <message>
        <source>Step performs the stage too</source>
        <translation>Passo também realiza a etapa</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>Segments are crossing</source>
        <extracomment>The verdict, which a screen reader reads, in a label 200 px wide: about 45 characters.</extracomment>
        <translation>Os segmentos se cruzam</translation>
    </message>
    <message>
        <source>Segments are not crossing</source>
        <translation>Os segmentos não se cruzam</translation>
    </message>
</context>
<context>
    <name>WindowCommands</name>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Voltar um passo</translation>
    </message>
    <message>
        <source>Restart the explanation</source>
        <translation>Reiniciar a explicação</translation>
    </message>
    <message>
        <source>Open a lesson...</source>
        <translation>Abrir uma lição...</translation>
    </message>
    <message>
        <source>Next pair</source>
        <translation>Próximo par</translation>
    </message>
    <message>
        <source>Previous pair</source>
        <translation>Par anterior</translation>
    </message>
    <message>
        <source>Names and vectors</source>
        <translation>Nomes e vetores</translation>
    </message>
    <message>
        <source>Numbers of the test</source>
        <translation>Números do teste</translation>
    </message>
    <message>
        <source>Move the ends</source>
        <translation>Mover as extremidades</translation>
    </message>
    <message>
        <source>Predict each step</source>
        <translation>Prever cada passo</translation>
    </message>
    <message>
        <source>Presentation view</source>
        <translation>Modo de apresentação</translation>
    </message>
    <message>
        <source>Paste a pair</source>
        <translation>Colar um par</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save the figure...</source>
        <translation>Salvar a figura...</translation>
    </message>
    <message>
        <source>Save for tactile printing...</source>
        <translation>Salvar para impressão em relevo...</translation>
    </message>
    <message>
        <source>Save all stages...</source>
        <translation>Salvar todas as etapas...</translation>
    </message>
    <message>
        <source>Save the lesson...</source>
        <translation>Salvar a lição...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>The next stage of the test; %1 steps back</source>
        <translation>A próxima etapa do teste; %1 volta um passo</translation>
    </message>
    <message>
        <source>Draw the typed pair; %1 pastes a pair</source>
        <translation>Desenhar o par digitado; %1 cola um par</translation>
    </message>
    <message>
        <source>Open the help window (%1)</source>
        <translation>Abrir a janela de ajuda (%1)</translation>
    </message>
    <message>
        <source>End the program (%1)</source>
        <translation>Encerrar o programa (%1)</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Exemplos</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Do each step yourself</source>
        <translation>Fazer cada passo você mesmo</translation>
    </message>
    <message>
        <source>Check the challenge</source>
        <translation>Verificar o desafio</translation>
    </message>
    <message>
        <source>Challenges</source>
        <translation>Desafios</translation>
    </message>
    <message>
        <source>Undo the pair</source>
        <translation>Desfazer o par</translation>
    </message>
    <message>
        <source>Redo the pair</source>
        <translation>Refazer o par</translation>
    </message>
    <message>
        <source>Results...</source>
        <translation>Resultados...</translation>
    </message>
    <message>
        <source>Save the results...</source>
        <translation>Salvar os resultados...</translation>
    </message>
    <message>
        <source>Introduction to the test</source>
        <translation>Introdução ao teste</translation>
    </message>
</context>
</TS>
