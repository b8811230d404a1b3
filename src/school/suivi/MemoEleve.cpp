/*
 * Keeps the dated notes written about pupils and answers queries by pupil, by author and by age.
 * The constructor builds the indexes that the first two queries read, while the age query walks
 * the whole table.
 */
#include "school/suivi/MemoEleve.h"

#include "core/dates/Calendrier.h"
#include "core/dates/DateHeure.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <cmath>

using namespace Qt::StringLiterals;

TXiMemoEleve_Base::TXiMemoEleve_Base(TXiEleve &AEleves, TXiPersonnel &APersonnels,
                                     TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiMemoEleve"_s), FEleves(AEleves), FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs) {
    // The "!" before Date puts the latest memo first among those of one pupil.
    FIndexEleveDate = CreerIndex(false, {u"NumeroEleve"_s, u"!Date"_s});
    FIndexEleveAuteurDate =
        CreerIndex(false, {u"NumeroEleve"_s, u"GenreIndividu"_s, u"NumeroIndividu"_s, u"!Date"_s});
    FIndexDate = CreerIndex(false, {u"Date"_s});
    FIndexCategorieEleveDate = CreerIndex(false, {u"Categorie"_s, u"NumeroEleve"_s, u"!Date"_s});
    FIndexAuteur = CreerIndex(false, {u"GenreIndividu"_s, u"NumeroIndividu"_s});
    // The two proposed indexes start with the fields that DeclarerReferencements declares as
    // references: the pupil, and the author's kind with its number.
    Referencements().ProposerIndex(*FIndexEleveDate);
    Referencements().ProposerIndex(*FIndexAuteur);
}

// The flag is false for the pupil, whose number is never 0, and true for the author, whose number
// may be 0.
void TXiMemoEleve_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferenceAuteur(*this, u"NumeroIndividu"_s, u"GenreIndividu"_s, true,
                            {GIA_Administratif, GIA_Personnel, GIA_Professeur});
}

void TXiMemoEleve::ValeursParDefautDe(TypeMemoEleve &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.Date = 0.0;
    ARecord.Publications = {tp_DirIzirorar};
}

// Matching on the first index field alone leaves the rows in the order of the remaining ones:
// author kind, author, then date.
TCardinalDynArray TXiMemoEleve::MemosDeEleve(uint32_t AEleve) const {
    return NumerosDeChamp(*FIndexEleveAuteurDate, &TypeMemoEleve::NumeroEleve, AEleve, 1);
}

TCardinalDynArray TXiMemoEleve::MemosDeAuteur(uint32_t AIndividu,
                                              TypeGenreIndividuAuteur AGenre) const {
    // Only the two fields of FIndexAuteur need a value in the key. The kind is required because
    // the same number can exist in several authors' tables.
    TypeMemoEleve cle{};
    cle.GenreIndividu = AGenre;
    cle.NumeroIndividu = AIndividu;
    return FIndexAuteur->NumerosDeCle(&cle);
}

TCardinalDynArray TXiMemoEleve::MemosDePlusDUnAn() const {
    // The same day and month a year back (28 February for a 29th).
    const TDateTime seuil = std::trunc(TMethodesCalendrier::AjouterMois(Maintenant(), -12));
    TCardinalDynArray r;
    // Both sides are cut to whole days. Run on 15 March at 14:30, this leaves out a memo of last
    // year's 15 March at 09:00 and keeps one of the 14th. An undated memo, at 0.0, falls below the
    // threshold too.
    for (const uint32_t n : *this)
        if (std::trunc(Get(n)->Date) < seuil) r.append(n);
    return r;
}
