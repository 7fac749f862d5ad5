/*
 * Reads the same stroke of 41 commands 2000 times and prints how much glibc's count of allocated
 * bytes grew for each, beside the sizes of the stroke object, its renderer and its model; nothing
 * is asserted.
 */
#include "ObjectFixture.h"
#include "board/stageObjects/StageObjectDrawPath.h"
#include <malloc.h>
using namespace vistrel;
TEST_F(ObjectFixture, Mem)
{
    QString c = "1", p = "0 0";
    for (int i = 0; i < 40; i++) {
        // Each added command takes four numbers from the path list.
        c += " 3";
        p += QString(" %1 %2 %3 %4").arg(i * 2.13).arg(i % 3 * 1.5).arg(i * 2.5).arg(i % 5 * 1.1);
    }
    QString e =
        R"(<object objectType="drawPath" toolType="potlood" scaleX="1" scaleY="1" brushSize="3" lineAlpha="1" capsStyle="round"><drawingData><commands>)" +
        c + "</commands><paths>" + p + "</paths></drawingData></object>";
    auto a = mallinfo2().uordblks;
    for (int i = 0; i < 2000; i++)
        read(e);
    settle();
    auto b = mallinfo2().uordblks;
    printf("bytes/stroke %zu obj %zu rend %zu model %zu\n", (b - a) / 2000, sizeof(StageObjectDrawPath),
           sizeof(ZdDrawPathRenderer), sizeof(DrawingModel));
}
