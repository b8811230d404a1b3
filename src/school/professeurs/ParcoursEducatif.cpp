/*
 * Stores dated path entries and finds them by the resource they concern or by the individual who
 * wrote them. Both are a genre with a number, because the number alone does not say which table it
 * belongs to. Lookups therefore set both fields in an empty key record before they search an
 * index.
 */
#include "school/professeurs/ParcoursEducatif.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeParcours = TypeParcoursEducatif;

TXiParcoursEducatif_Base::TXiParcoursEducatif_Base(TXiClasse &AClasses, TXiEleve &AEleves,
                                                   TXiGroupe &AGroupes, TXiPersonnel &APersonnels,
                                                   TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiParcoursEducatif"_s), FClasses(AClasses), FEleves(AEleves),
      FGroupes(AGroupes), FPersonnels(APersonnels), FProfesseurs(AProfesseurs) {
    // The path comes before the date here, so a resource may have entries for two paths on one day
    // but not two for the same path and date.
    FIndexRessourceParcoursDate = CreerIndex(
        true, {u"GenreRessourceParcours"_s, u"NumeroRessource"_s, u"GenreParcours"_s, u"Date"_s});
    // Leaves the path out so that the entries of a resource follow one another by date. In the
    // index above, all dates of one path would come before those of the next.
    FIndexRessourceDate =
        CreerIndex(false, {u"GenreRessourceParcours"_s, u"NumeroRessource"_s, u"Date"_s});
    FIndexIndividu = CreerIndex(false, {u"GenreIndividu"_s, u"NumeroIndividu"_s});
    Referencements().ProposerIndex(*FIndexRessourceDate);
    Referencements().ProposerIndex(*FIndexIndividu);
}

void TXiParcoursEducatif_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The author's genre column selects the table of NumeroIndividu; the call below does the same
    // for the resource.
    DeclarerReferenceAuteur(*this, u"NumeroIndividu"_s, u"GenreIndividu"_s, true);
    DeclarerReferencementParGenre(InfoType<TypeGenreRessource>(), false, {u"NumeroRessource"_s},
                                  u"GenreRessourceParcours"_s, false);
}

TCardinalDynArray
TXiParcoursEducatif::ParcoursDeRessource(uint32_t ANumeroRessource,
                                         TypeGenreRessource AGenreRessource) const {
    TypeParcours cle{};
    cle.GenreRessourceParcours = AGenreRessource;
    cle.NumeroRessource = ANumeroRessource;
    // The 2 compares genre and number only; the date left empty in the key plays no part.
    return FIndexRessourceDate->NumerosDeCle(&cle, 2);
}

TCardinalDynArray
TXiParcoursEducatif::ParcoursDIndividu(uint32_t ANumeroIndividu,
                                       TypeGenreIndividuAuteur AGenreIndividu) const {
    TypeParcours cle{};
    cle.GenreIndividu = AGenreIndividu;
    cle.NumeroIndividu = ANumeroIndividu;
    return FIndexIndividu->NumerosDeCle(&cle);
}

TypeGenreRessourceEtNumero TXiParcoursEducatif::RessourceDeParcours(uint32_t ANumero) const {
    if (const TypeParcours *p = Get(ANumero))
        return {p->GenreRessourceParcours, p->NumeroRessource};
    // The empty result has a valid genre, so a caller must test the number for 0 to know that the
    // entry is absent.
    return {};
}

QString TXiParcoursEducatif::DescriptionDeParcours(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeParcours::Description);
}
