/*
 * Stores the left-out courses under the cleaned path of the saved file, then finds them again by
 * ident once that file is read back, whatever numbers the courses then have.
 */
#include "calc/lots/ExtractionsCoursLot.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"

#include <QDir>

// Two spellings of one path must give one key: "a//b.tav" and "a/b.tav" both become "a/b.tav".
QString TExtractionsCoursLot::Cle(const QString &AChemin) { return QDir::cleanPath(AChemin); }

void TExtractionsCoursLot::Retenir(const QString &AChemin, const TBaseViVur &ABase) {
    QSet<uint32_t> nonExtraits;
    for (const uint32_t n : ABase.XiCours->TousLesNumeros())
        if (const TypeCours *c = ABase.XiCours->Get(n); c && !c->EstExtrait)
            nonExtraits.insert(c->Ident);
    FNonExtraits.insert(Cle(AChemin), nonExtraits);
}

void TExtractionsCoursLot::Appliquer(const QString &AChemin, TBaseViVur &ABase) const {
    // Starting from all extracted means a course whose ident was not kept stays extracted.
    ABase.XiCours->SetEstExtraitTous(true);
    const auto i = FNonExtraits.constFind(Cle(AChemin));
    if (i == FNonExtraits.constEnd() || i->isEmpty()) return;
    TCardinalDynArray nonExtraits;
    for (const uint32_t n : ABase.XiCours->TousLesNumeros())
        if (const TypeCours *c = ABase.XiCours->Get(n); c && i->contains(c->Ident))
            nonExtraits.append(n);
    ABase.XiCours->SetEstExtrait(nonExtraits, false);
}
