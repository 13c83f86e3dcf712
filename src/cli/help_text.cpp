#include "cli/help_text.h"

QString helpText()
{
    return QStringLiteral(
        "Použitie: rhk31-graf PRÍKAZ [VOĽBY] SÚBOR...\n"
        "Vypíše údaje o grafe, prevedie ho do iného formátu alebo ho nakreslí do obrázka\n"
        "presne tak, ako ho ukazuje okno programu RHK31.\n"
        "\n"
        "Príkazy:\n"
        "  info SÚBOR              počet vrcholov a hrán, rozsah ohodnotení, ohraničenie\n"
        "                          polôh vrcholov, opakované názvy, slučky a rovnobežné hrany\n"
        "  preved VSTUP VÝSTUP     prevedie graf z formátu vstupu do formátu výstupu\n"
        "  nakresli VSTUP VÝSTUP   nakreslí graf do obrázka VÝSTUP.png, VÝSTUP.svg alebo\n"
        "                          VÝSTUP.pdf\n"
        "\n"
        "Formát súboru určuje jeho prípona:\n"
        "  .dat        binárny súbor grafu programu RHK31\n"
        "  .dot, .gv   Graphviz DOT\n"
        "  .graphml    GraphML\n"
        "  .gexf       GEXF (ako ho píše Gephi)\n"
        "  .json       node-link JSON (ako ho píše networkx)\n"
        "Názov vrchola je jeho label, inak name, inak id (v DOT label, inak meno uzla);\n"
        "poloha x a y (DOT pos, GEXF viz:position, yEd stred y:Geometry); ohodnotenie\n"
        "weight (DOT weight, inak label), inak 1. Desatinné súradnice a ohodnotenia sa\n"
        "zaokrúhlia, vrcholy bez polohy rozmiestni Graphviz a hrana neorientovaného grafu\n"
        "sa zmení na dve opačné. Podrobne v man rhk31-graf.\n"
        "\n"
        "Voľby príkazov preved a nakresli:\n"
        "      --prisposob     presunie a zmenší polohy vrcholov do plochy (--rozmer alebo\n"
        "                      706x493) s okrajom 10 pixelov, so zachovaným pomerom strán\n"
        "\n"
        "Voľby príkazu nakresli:\n"
        "      --rozmer ŠxV    veľkosť kresliacej plochy v pixeloch (predvolená 706x493);\n"
        "                      pri preved len s --prisposob\n"
        "      --oznac N       označí N-tý vrchol (od 1), ako keby naň používateľ klikol\n"
        "      --mierka K      pomer pixelov zariadenia (predvolený 1, od 0,25 do 8): PNG má\n"
        "                      K-krát viac pixelov na šírku aj na výšku, kresba ostáva;\n"
        "                      SVG a PDF majú vždy rozmer plochy (96 pixelov na palec)\n"
        "      --strana STRANA PDF na strane A4 alebo A4-na-sirku (kresba sa zmestí do\n"
        "                      okrajov 15 mm); predvolená je strana veľká ako plocha\n"
        "      --bez-nazvov    nakreslí vrcholy bez názvov, ako okno kreslí štvorec\n"
        "\n"
        "Ďalšie voľby:\n"
        "  -h, --help          vypíše túto nápovedu a skončí\n"
        "      --version       vypíše verziu programu a skončí\n"
        "\n"
        "Návratové kódy:\n"
        "  0   hotovo\n"
        "  1   súbor odmietnutý (nečitateľný, poškodený, neznámy formát alebo údaj, ktorý\n"
        "      formát výstupu neunesie) alebo nedostatok pamäte; existujúci výstup\n"
        "      zostane nedotknutý\n"
        "  2   chybné použitie\n"
        "  130 prerušené klávesmi Ctrl+C; výstup nevznikne, existujúci zostane\n"
        "\n"
        "Príklady:\n"
        "  rhk31-graf info graf.dat\n"
        "  rhk31-graf preved graf.dat graf.graphml\n"
        "  rhk31-graf nakresli graf.dat graf.png --rozmer 800x600 --oznac 3\n"
        "  rhk31-graf nakresli karate.graphml karate.png --prisposob\n"
        "  rhk31-graf nakresli graf.dat graf.pdf --strana A4 --prisposob\n");
}

QString versionLine()
{
    return QStringLiteral("rhk31-graf " RHK31_VERSION "\n");
}

QString helpHint()
{
    return QStringLiteral("Viac vypíše „rhk31-graf --help“.\n");
}
