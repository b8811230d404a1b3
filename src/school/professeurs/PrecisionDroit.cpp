/*
 * Stores detailed rights, each joining a beneficiary (Pour), an object (Sur) and a kind of right
 * (Genre). Beneficiary and object are each a genre with a number, and the genre selects the table.
 * The indexes hold the same five columns in different orders, so that a search can start from
 * either end. Lookups build a partly filled record and say how many leading columns count. The
 * rows can refer to several tables, and two of those tables also supply numbers that a right may
 * not use.
 */
#include "school/professeurs/PrecisionDroit.h"

#include "data/tables/references/Referencement.h"
#include "school/classes/Salle.h"
#include "school/professeurs/Professeur.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiPrecisionDroit_Base::TXiPrecisionDroit_Base(TXiAutorisationPersonnel &AAutorisationsPersonnels,
                                               TXiAutorisationProfesseur &AAutorisationsProfesseurs,
                                               TXiCopieGroupeUtilisateur &AGroupesUtilisateurs,
                                               TXiCopieUtilisateur &AUtilisateurs, TXiCours &ACours,
                                               TXiMateriel &AMateriels, TXiPersonnel &APersonnels,
                                               TXiProfesseur &AProfesseurs, TXiSalle &ASalles)
    : TXiClientServeur(u"TXiPrecisionDroit"_s), FAutorisationsPersonnels(AAutorisationsPersonnels),
      FAutorisationsProfesseurs(AAutorisationsProfesseurs),
      FGroupesUtilisateurs(AGroupesUtilisateurs), FUtilisateurs(AUtilisateurs), FCours(ACours),
      FMateriels(AMateriels), FPersonnels(APersonnels), FProfesseurs(AProfesseurs),
      FSalles(ASalles) {
    // Uniqueness covers all five columns: a beneficiary may hold two kinds of right on one object,
    // but not the same kind twice. PrecisionsSur uses the first two columns alone.
    FIndexSurPour = CreerIndex(true, {u"Sur.Genre"_s, u"Sur.NumeroSur"_s, u"Pour.Genre"_s,
                                      u"Pour.NumeroPour"_s, u"Genre"_s});
    // The kind stands right after the beneficiary, which lets PrecisionsDeGenrePour search on
    // three columns.
    FIndexPour = CreerIndex(false, {u"Pour.Genre"_s, u"Pour.NumeroPour"_s, u"Genre"_s,
                                    u"Sur.Genre"_s, u"Sur.NumeroSur"_s});
    FIndexGenrePour = CreerIndex(false, {u"Genre"_s, u"Pour.Genre"_s, u"Pour.NumeroPour"_s,
                                         u"Sur.Genre"_s, u"Sur.NumeroSur"_s});
    FIndexGenreSur = CreerIndex(false, {u"Genre"_s, u"Sur.Genre"_s, u"Sur.NumeroSur"_s,
                                        u"Pour.Genre"_s, u"Pour.NumeroPour"_s});
    // The two indexes offered start with the genre and number of a reference, one for the object
    // and one for the beneficiary. The two that start with the kind of right do not.
    Referencements().ProposerIndex(*FIndexSurPour);
    Referencements().ProposerIndex(*FIndexPour);
}

void TXiPrecisionDroit_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // One number column can point to different tables, so the reference is declared through the
    // genre column and not to a fixed table.
    DeclarerReferencementParGenre(InfoType<TypeGenrePrecisionDroitPour>(), false,
                                  {u"Pour.NumeroPour"_s}, u"Pour.Genre"_s, false);
    DeclarerReferencementParGenre(InfoType<TypeGenrePrecisionDroitSur>(), false,
                                  {u"Sur.NumeroSur"_s}, u"Sur.Genre"_s, false);
}

void TXiPrecisionDroit_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    // A 0 means that there is no such teacher, and then nothing is declared. The ban is tied to
    // the teacher genre, so the same number stays usable for a beneficiary of another genre.
    if (const uint32_t reserve = FProfesseurs.PremierProfesseurReserve())
        DeclarerValeurInterditeParGenre(u"Pour.NumeroPour"_s, int32_t(GPDP_Professeur), reserve);
    // The same rule for rooms: the ban holds for the room genre only, and a course or an item of
    // equipment may have that number.
    if (const uint32_t vide = FSalles.NumeroSalleVide())
        DeclarerValeurInterditeParGenre(u"Sur.NumeroSur"_s, int32_t(GPDS_Salle), vide);
}

uint32_t TXiPrecisionDroit::NumeroPrecision(TypeGenrePrecisionDroitSur AGenreSur,
                                            uint32_t ANumeroSur,
                                            TypeGenrePrecisionDroitPour AGenrePour,
                                            uint32_t ANumeroPour,
                                            TypeGenrePrecisionDroit AGenre) const {
    // The record puts the kind first, then beneficiary, then object, while the parameters start
    // with the object. The index finds its columns by name, so this order need not match the
    // key's.
    const TypePrecisionDroit cle{0, AGenre, {AGenrePour, ANumeroPour}, {AGenreSur, ANumeroSur}};
    return FIndexSurPour->NumeroDeCle(&cle);
}

TCardinalDynArray TXiPrecisionDroit::PrecisionsPour(uint32_t ANumeroPour,
                                                    TypeGenrePrecisionDroitPour AGenrePour) const {
    // The kind and the object stay empty and are not compared, since only the genre and number of
    // the beneficiary count.
    const TypePrecisionDroit cle{0, {}, {AGenrePour, ANumeroPour}, {}};
    return FIndexPour->NumerosDeCle(&cle, 2);
}

TCardinalDynArray TXiPrecisionDroit::PrecisionsSur(uint32_t ANumeroSur,
                                                   TypeGenrePrecisionDroitSur AGenreSur) const {
    const TypePrecisionDroit cle{0, {}, {}, {AGenreSur, ANumeroSur}};
    // Uses the unique index, whose first two columns are the object's genre and number.
    return FIndexSurPour->NumerosDeCle(&cle, 2);
}

TypeListeCardinal TXiPrecisionDroit::PrecisionsDeGenreSur(TypeGenrePrecisionDroit AGenre,
                                                          TypeGenrePrecisionDroitSur AGenreSur,
                                                          uint32_t ANumeroSur) const {
    TypeListeCardinal r;
    // In the index behind PrecisionsSur the kind comes last, after the beneficiary, so it cannot
    // be part of a leading search and is tested row by row. Get is used without a null test
    // because the numbers come from this table's own index.
    for (const uint32_t n : PrecisionsSur(ANumeroSur, AGenreSur))
        if (Get(n)->Genre == AGenre) r.Append(n);
    return r;
}

TCardinalDynArray TXiPrecisionDroit::PrecisionsDeGenrePour(const TypePrecisionDroitPour &APour,
                                                           TypeGenrePrecisionDroit AGenre) const {
    const TypePrecisionDroit cle{0, AGenre, APour, {}};
    // Three columns count here: the beneficiary's genre, its number and the kind. With 2 the kind
    // would be ignored and the result would match PrecisionsPour.
    return FIndexPour->NumerosDeCle(&cle, 3);
}

TCardinalDynArray TXiPrecisionDroit::PrecisionsDuCours(uint32_t ACours) const {
    return PrecisionsSur(ACours, GPDS_Cours);
}

TypeEnsembleCardinal
TXiPrecisionDroit::NumerosPrecisions(TypeGenrePrecisionDroit AGenre,
                                     std::span<const TypePrecisionDroitPour> APour,
                                     std::span<const TypePrecisionDroitSur> ASur) const {
    TypeEnsembleCardinal r;
    // Each pair costs one exact search, so 2 beneficiaries and 3 objects make 6. If either span is
    // empty, the result is empty.
    for (const TypePrecisionDroitPour &pour : APour)
        for (const TypePrecisionDroitSur &sur : ASur)
            r.Add(NumeroPrecision(sur.Genre, sur.NumeroSur, pour.Genre, pour.NumeroPour, AGenre));
    return r;
}
