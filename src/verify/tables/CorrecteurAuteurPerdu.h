#pragma once

#include "school/types/GenreIndividuAuteur.h"

#include "data/verification/CorrecteurArticle.h"

#include <QString>

#include <functional>

// The correction of a row whose person field (an author, a reporter) names no live row: a
// copy of the row is changed and written straight to the table; the success text, or the
// failure text when a step raises, in the form of a table's own correctors.
class TCorrecteurAuteurPerdu : public TCorrecteurArticle {
    TAV_CLASSE(TCorrecteurAuteurPerdu, TCorrecteurArticle)
public:
    // Changes the copy of a row of the table, given as its record.
    using TChangement = std::function<void(TBaseXi &ABase, void *ARecord)>;

    TCorrecteurAuteurPerdu(const QString &AChamp, TChangement AChangement,
                           const QString &AEffectuee, const QString &AImpossible);
    void Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero) override;

    // A change written on the record type T.
    template <class T> static TChangement Sur(std::function<void(TBaseXi &, T &)> AChangement) {
        return [AChangement](TBaseXi &ABase, void *ARecord) {
            AChangement(ABase, *static_cast<T *>(ARecord));
        };
    }

private:
    TChangement FChangement;
    QString FEffectuee, FImpossible;
};

// The administration, no individual, in place of the lost person of a row of type T, whose
// kind and number (GenreIndividu, NumeroIndividu) are cleared together.
template <class T>
TPtr<ICorrecteurArticle> CorrecteurAuteurAdministratif(const QString &AEffectuee,
                                                       const QString &AImpossible) {
    return Creer<TCorrecteurAuteurPerdu>(QStringLiteral("NumeroIndividu"),
                                         TCorrecteurAuteurPerdu::Sur<T>([](TBaseXi &, T &ARecord) {
                                             ARecord.GenreIndividu = GIA_Administratif;
                                             ARecord.NumeroIndividu = 0;
                                         }),
                                         AEffectuee, AImpossible);
}
