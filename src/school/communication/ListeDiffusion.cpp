/*
 * Manages named distribution lists, each belonging to an owner given by kind and number, and
 * either public or not. Lists are found by name within an owner, by owner, or by the public flag,
 * each through its own index. The remaining methods start from a list number and read one record,
 * with a default answer when it does not exist.
 */
#include "school/communication/ListeDiffusion.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiListeDiffusion_Base::TXiListeDiffusion_Base(TXiClientServeur_ &, TXiClientServeur_ &,
                                               TXiClientServeur_ &, TXiClientServeur_ &,
                                               TXiClientServeur_ &)
    : TXiClientServeur(u"TXiListeDiffusion"_s) {
    // The owner is part of the unique key: two owners may each have a list of the same name, but
    // one owner may not have two.
    FIndexNom = CreerIndex(true, {u"Nom"_s, u"GenreIndividu"_s, u"NumeroIndividu"_s});
    FIndexPublique = CreerIndex(false, {u"Publique"_s});
    // Needed besides the unique index, which begins with the name and so cannot find all the lists
    // of an owner.
    FIndexProprietaire = CreerIndex(false, {u"GenreIndividu"_s, u"NumeroIndividu"_s});
    Referencements().ProposerIndex(*FIndexProprietaire);
}

void TXiListeDiffusion_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The braces name the five kinds of owner this reference covers.
    DeclarerReferenceAuteur(
        *this, u"NumeroIndividu"_s, u"GenreIndividu"_s, true,
        {GIA_Administratif, GIA_Personnel, GIA_Professeur, GIA_Responsable, GIA_Eleve});
}

QString TXiListeDiffusion::NomDeListe(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeListeDiffusion::Nom);
}

bool TXiListeDiffusion::EstListeDe(uint32_t AIndividu, TypeGenreIndividuAuteur AGenre,
                                   uint32_t ANumero) const {
    const TypeListeDiffusion *l = Get(ANumero);
    // Kind and number must both match, since number 7 may exist under several kinds. A missing
    // list belongs to nobody and gives false.
    return l && l->GenreIndividu == AGenre && l->NumeroIndividu == AIndividu;
}

bool TXiListeDiffusion::EstPublique(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeListeDiffusion::Publique);
}

TCardinalDynArray TXiListeDiffusion::ListesPubliques(bool APublique) const {
    // Passing false returns the lists that are not public, not an empty result.
    return NumerosDeChamp(*FIndexPublique, &TypeListeDiffusion::Publique, APublique);
}

uint32_t TXiListeDiffusion::NumeroListeDeNom(const QString &ANom, TypeGenreIndividuAuteur AGenre,
                                             uint32_t AIndividu) const {
    // Zeroes the fields not set below; only the three that make up FIndexNom matter to the search.
    TypeListeDiffusion cle{};
    cle.Nom = ANom;
    cle.GenreIndividu = AGenre;
    cle.NumeroIndividu = AIndividu;
    return FIndexNom->NumeroDeCle(&cle);
}

TCardinalDynArray TXiListeDiffusion::ListesDeProprietaire(uint32_t AIndividu,
                                                          TypeGenreIndividuAuteur AGenre) const {
    // The name stays empty because FIndexProprietaire does not contain it.
    TypeListeDiffusion cle{};
    cle.GenreIndividu = AGenre;
    cle.NumeroIndividu = AIndividu;
    return FIndexProprietaire->NumerosDeCle(&cle);
}
