<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>LessonFiles</name>
    <message numerus="yes">
        <source>Of %1, %n pairs are open; these lines give none:</source>
        <extracomment>%1 is the file&apos;s name; %n the number of pairs opened.</extracomment>
        <translation>
            <numerusform>Of %1, %n pair is open; these lines give none:</numerusform>
            <numerusform>Of %1, %n pairs are open; these lines give none:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The pasted text gives %n pairs, one a line.</source>
        <translation>
            <numerusform>The pasted text gives %n pair, one a line.</numerusform>
            <numerusform>The pasted text gives %n pairs, one a line.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>And %n more lines.</source>
        <extracomment>After the first lines that give no pair: how many more there are.</extracomment>
        <translation>
            <numerusform>And %n more line.</numerusform>
            <numerusform>And %n more lines.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs that the class added to this lesson are not saved. Save the lesson before another one is opened?</source>
        <extracomment>Asked before another lesson is opened; the buttons are Save, Discard and Cancel.</extracomment>
        <translation>
            <numerusform>%n pair that the class added to this lesson is not saved. Save the lesson before another one is opened?</numerusform>
            <numerusform>%n pairs that the class added to this lesson are not saved. Save the lesson before another one is opened?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PairText</name>
    <message numerus="yes">
        <source>Found %n numbers; a pair takes eight, in the order x1 y1 x2 y2 x3 y3 x4 y4.</source>
        <extracomment>A paste&apos;s problem: how many numbers it found.</extracomment>
        <translation>
            <numerusform>Found %n number; a pair takes eight, in the order x1 y1 x2 y2 x3 y3 x4 y4.</numerusform>
            <numerusform>Found %n numbers; a pair takes eight, in the order x1 y1 x2 y2 x3 y3 x4 y4.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message numerus="yes">
        <source>  %n times wrong: %1</source>
        <extracomment>A pair most often answered wrong in the summary; %1 is the pair&apos;s numbers and case.</extracomment>
        <translation>
            <numerusform>  %n time wrong: %1</numerusform>
            <numerusform>  %n times wrong: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StageFigures</name>
    <message numerus="yes">
        <source>%1 and %n more files</source>
        <extracomment>Said as &quot;Saved to %1 and %n more files&quot;: %1 is the first file&apos;s name.</extracomment>
        <translation>
            <numerusform>%1 and %n more file</numerusform>
            <numerusform>%1 and %n more files</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StageTasks</name>
    <message numerus="yes">
        <source>the left side %n pixels too far left</source>
        <translation>
            <numerusform>the left side %n pixel too far left</numerusform>
            <numerusform>the left side %n pixels too far left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the left side %n pixels too far right</source>
        <translation>
            <numerusform>the left side %n pixel too far right</numerusform>
            <numerusform>the left side %n pixels too far right</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the right side %n pixels too far left</source>
        <translation>
            <numerusform>the right side %n pixel too far left</numerusform>
            <numerusform>the right side %n pixels too far left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the right side %n pixels too far right</source>
        <translation>
            <numerusform>the right side %n pixel too far right</numerusform>
            <numerusform>the right side %n pixels too far right</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the top side %n pixels too high</source>
        <translation>
            <numerusform>the top side %n pixel too high</numerusform>
            <numerusform>the top side %n pixels too high</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the top side %n pixels too low</source>
        <translation>
            <numerusform>the top side %n pixel too low</numerusform>
            <numerusform>the top side %n pixels too low</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the bottom side %n pixels too high</source>
        <translation>
            <numerusform>the bottom side %n pixel too high</numerusform>
            <numerusform>the bottom side %n pixels too high</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the bottom side %n pixels too low</source>
        <translation>
            <numerusform>the bottom side %n pixel too low</numerusform>
            <numerusform>the bottom side %n pixels too low</numerusform>
        </translation>
    </message>
</context>
</TS>
