/*
 * Stores agenda events and finds them by family, author, publication state or kind. Each of these
 * searches uses an index created in the constructor, and the reference declarations tie an event
 * to its family, its author and the item it stands for. Colours are not stored in the event: they
 * come from its family, so recolouring a family changes its events too.
 */
#include "school/agenda/InternetEvenement.h"

#include "core/socle/ChaineRessource.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TAV_RESSOURCE(TableVuz_InternetEvenement, RS_ConseilDeClasse, "Conseil de classe")

TXiInternetEvenement_Base::TXiInternetEvenement_Base(TXiClientServeur_ &,
                                                     TXiFamilleEvenementAgenda &AFamilles,
                                                     TXiClientServeur_ &, TXiClientServeur_ &,
                                                     TXiClientServeur_ &, TXiClientServeur_ &)
    : TXiClientServeur(u"TXiInternetEvenement"_s), FFamilles(AFamilles) {
    FIndexDebut = CreerIndex(false, {u"DateHeureDebut"_s});
    // The start comes second, so the events of one kind are read in start order.
    FIndexGenreDebut = CreerIndex(false, {u"Genre"_s, u"DateHeureDebut"_s});
    FIndexPublie = CreerIndex(false, {u"Publie"_s});
    FIndexGenreRessource = CreerIndex(false, {u"Genre"_s, u"NumeroRessourceAgenda"_s});
    FIndexFamille = CreerIndex(false, {u"NumeroFamille"_s});
    FIndexAuteur = CreerIndex(false, {u"GenreIndividu"_s, u"NumeroIndividu"_s});
    // These three indexes begin with the fields of the references declared below, and are offered
    // to the referencing so it can use them. They must be created before this point.
    Referencements().ProposerIndex(*FIndexGenreRessource);
    Referencements().ProposerIndex(*FIndexFamille);
    Referencements().ProposerIndex(*FIndexAuteur);
}

void TXiInternetEvenement_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The final true lets the number be 0, for an event without a family.
    DeclarerReferencement({u"NumeroFamille"_s}, &FFamilles, true);
    // The kind selects the table that NumeroRessourceAgenda refers to, so the two fields must be
    // changed together.
    DeclarerReferencementParGenre(InfoType<TypeGenreInternetEvenement>(), false,
                                  {u"NumeroRessourceAgenda"_s}, u"Genre"_s, true);
    DeclarerReferenceAuteur(*this, u"NumeroIndividu"_s, u"GenreIndividu"_s, true);
}

void TXiInternetEvenement::ValeursParDefautDe(TypeInternetEvenement &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.Genre = GIE_Autres;
    // When the establishment has no family this is 0, which the family reference accepts.
    ARecord.NumeroFamille = FFamilles.NumeroFamilleEtablissement();
}

TCardinalDynArray TXiInternetEvenement::EvenementsDeFamille(uint32_t AFamille) const {
    return NumerosDeChamp(*FIndexFamille, &TypeInternetEvenement::NumeroFamille, AFamille);
}

TCardinalDynArray TXiInternetEvenement::EvenementsDAuteur(uint32_t AAuteur,
                                                          TypeGenreIndividuAuteur AGenre) const {
    // The two fields set below are the whole key of FIndexAuteur. Both are needed, as authors of
    // different kinds can share a number.
    TypeInternetEvenement cle{};
    cle.GenreIndividu = AGenre;
    cle.NumeroIndividu = AAuteur;
    return FIndexAuteur->NumerosDeCle(&cle);
}

TCardinalDynArray TXiInternetEvenement::EvenementsSelonPublication(bool APublie) const {
    return NumerosDeChamp(*FIndexPublie, &TypeInternetEvenement::Publie, APublie);
}

TCardinalDynArray TXiInternetEvenement::EvenementsDeGenre(TypeGenreInternetEvenement AGenre) const {
    // The 1 limits the comparison to the kind, leaving the start free to order the result.
    return NumerosDeChamp(*FIndexGenreDebut, &TypeInternetEvenement::Genre, AGenre, 1);
}

bool TXiInternetEvenement::EstPublie(uint32_t AEvenement) const {
    return ChampOu(Get(AEvenement), &TypeInternetEvenement::Publie);
}

uint32_t TXiInternetEvenement::FamilleDEvenement(uint32_t AEvenement) const {
    return ChampOu(Get(AEvenement), &TypeInternetEvenement::NumeroFamille);
}

TColor TXiInternetEvenement::CouleurDEvenement(uint32_t AEvenement) const {
    // Two lookups in a row: event to family number, then family to colour. A missing row at either
    // step ends in the families' default colour.
    return FFamilles.CouleurDeFamille(FamilleDEvenement(AEvenement));
}

QString TXiInternetEvenement::CommentaireDEvenement(uint32_t AEvenement) const {
    return ChampOu(Get(AEvenement), &TypeInternetEvenement::Commentaire);
}

TDateTime TXiInternetEvenement::DateHeureDebutDEvenement(uint32_t AEvenement) const {
    return ChampOu(Get(AEvenement), &TypeInternetEvenement::DateHeureDebut);
}

QString TXiInternetEvenement::LibelleConseilDeClasse() {
    // Loaded in translation at each call, so the text is not a fixed key to compare titles with.
    return ChargerChaineRessourceTraduite(TableVuz_InternetEvenement_RS_ConseilDeClasse);
}
