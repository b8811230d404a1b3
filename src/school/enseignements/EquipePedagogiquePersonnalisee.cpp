/*
 * Keeps the hand-made exceptions to a class's teaching team as table rows and answers questions
 * about them through four indexes. The base class builds the indexes and declares what the rows
 * refer to; the derived class fills a blank record as a search key and gives it to the index whose
 * leading columns match. Some queries return row numbers and others the numbers of the teachers or
 * staff themselves, so the two kinds of result must not be mixed.
 */
#include "school/enseignements/EquipePedagogiquePersonnalisee.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeEquipe = TypeEquipePedagogiquePersonnalisee;

// The column names are strings that must match the record's fields, so renaming a field means
// changing them here too. Only the first index is unique: a resource has at most one row per
// class, and so cannot be both added to and removed from the same class.
TXiEquipePedagogiquePersonnalisee_Base::TXiEquipePedagogiquePersonnalisee_Base(
    TXiClasse &AClasses, TXiPersonnel &APersonnels, TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiEquipePedagogiquePersonnalisee"_s), FClasses(AClasses),
      FPersonnels(APersonnels), FProfesseurs(AProfesseurs),
      FIndexRessourceClasse(
          CreerIndex(true, {u"GenreRessource"_s, u"NumeroRessource"_s, u"NumeroClasse"_s})),
      FIndexClassePersonnalisation(
          CreerIndex(false, {u"GenreRessource"_s, u"NumeroClasse"_s, u"Personnalisation"_s})),
      FIndexRessourcePersonnalisation(
          CreerIndex(false, {u"GenreRessource"_s, u"NumeroRessource"_s, u"Personnalisation"_s})),
      FIndexClasse(CreerIndex(false, {u"NumeroClasse"_s})) {
    for (auto *i : {FIndexRessourceClasse, FIndexClassePersonnalisation,
                    FIndexRessourcePersonnalisation, FIndexClasse})
        Referencements().ProposerIndex(*i);
}

void TXiEquipePedagogiquePersonnalisee_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroClasse"_s}, &FClasses, false);
    // One number column serves two tables: the genre decides which one it points into, so teacher
    // 12 and staff member 12 are different resources.
    DeclarerReferencementParGenre(InfoType<TypeGenreRessource>(), false, {u"NumeroRessource"_s},
                                  u"GenreRessource"_s, false);
}

void TXiEquipePedagogiquePersonnalisee_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    // A reserve of 0 means there is no number to forbid, so nothing is declared. The ban is tied
    // to the Professeur genre and leaves staff rows with the same number alone.
    if (const uint32_t reserve = FProfesseurs.PremierProfesseurReserve())
        DeclarerValeurInterditeParGenre(
            u"NumeroRessource"_s, static_cast<int32_t>(TypeGenreRessource::Professeur), reserve);
}

uint32_t TXiEquipePedagogiquePersonnalisee::NumeroPersonnalisation(TypeGenreRessource AGenre,
                                                                   uint32_t ARessource,
                                                                   uint32_t AClasse) const {
    TypeEquipe cle{};
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ARessource;
    cle.NumeroClasse = AClasse;
    return FIndexRessourceClasse->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiEquipePedagogiquePersonnalisee::PersonnalisationsDeLaClasse(uint32_t AClasse) const {
    // Gives row numbers for both genres, additions and removals together.
    return NumerosDeChamp(*FIndexClasse, &TypeEquipe::NumeroClasse, AClasse);
}

TCardinalDynArray
TXiEquipePedagogiquePersonnalisee::PersonnalisationsDeLaRessource(uint32_t ARessource,
                                                                  TypeGenreRessource AGenre) const {
    TypeEquipe cle{};
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ARessource;
    // The 2 limits the match to the genre and resource columns. Personnalisation is not filled in
    // the key, and comparing it too would keep only the rows holding its zero value.
    return FIndexRessourcePersonnalisation->NumerosDeCle(&cle, 2);
}

TCardinalDynArray
TXiEquipePedagogiquePersonnalisee::PersonnalisationsDuProfesseur(uint32_t AProfesseur) const {
    return PersonnalisationsDeLaRessource(AProfesseur, TypeGenreRessource::Professeur);
}

TCardinalDynArray
TXiEquipePedagogiquePersonnalisee::PersonnalisationsDuPersonnel(uint32_t APersonnel) const {
    return PersonnalisationsDeLaRessource(APersonnel, TypeGenreRessource::Personnel);
}

TypeEnsembleCardinal TXiEquipePedagogiquePersonnalisee::RessourcesDeLaClasse(
    TypeGenreRessource AGenre, uint32_t AClasse,
    TypePersonnalisationEquipePedagogique APerso) const {
    TypeEnsembleCardinal r;
    if (AGenre != TypeGenreRessource::Professeur && AGenre != TypeGenreRessource::Personnel)
        return r;
    TypeEquipe cle{};
    cle.GenreRessource = AGenre;
    cle.NumeroClasse = AClasse;
    cle.Personnalisation = APerso;
    // The key fills the three index columns, so the whole of it is compared. Row numbers then
    // become resource numbers: rows 4 and 9 naming teachers 31 and 57 give the set {31, 57}.
    for (const uint32_t n : FIndexClassePersonnalisation->NumerosDeCle(&cle))
        r.Add(Get(n)->NumeroRessource);
    return r;
}

TypeEnsembleCardinal
TXiEquipePedagogiquePersonnalisee::ProfesseursAjoutesALaClasse(uint32_t AClasse) const {
    return RessourcesDeLaClasse(TypeGenreRessource::Professeur, AClasse, PEP_EnPlus);
}

TypeEnsembleCardinal
TXiEquipePedagogiquePersonnalisee::ProfesseursRetiresDeLaClasse(uint32_t AClasse) const {
    return RessourcesDeLaClasse(TypeGenreRessource::Professeur, AClasse, PEP_EnMoins);
}
