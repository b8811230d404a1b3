/*
 * Converts the links between a class, a stage and a referential, turning stored identifiers into
 * row numbers on reading and back again on writing. Class and stage go through a shared reference
 * list. The referential is handled apart, because the table it points into depends on the genre
 * stored beside it. Rows from before 2017 have no genre and are read as pillars.
 */
#include "stored/notation/NetRelationClassePilierDeCompetence.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/NetRelationVuz.h"

#include "school/classes/Classe.h"
#include "school/cours/PilierDeCompetence.h"
#include "school/notation/Palier.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

// Reported as it stands, not through the genre message.
TAV_RESSOURCE(NetRelationClassePilierDeCompetence, RS_ReferentielInexistant,
              "Referentiel inexistant")

namespace {
// A template over the stored record, so that both layouts share one list: each has members named
// IdentClasse and IdentPalier. The referential is left out because its table is not fixed.
template <class TNet> struct TReferencesClassePilier {
    static constexpr TReferenceVuz<TypeRelationClassePilierDeCompetence, TNet> Liste[] = {
        {&TypeRelationClassePilierDeCompetence::NumeroClasse, &TNet::IdentClasse,
         &TableVuz<&TBaseViVur::XiClasse>, true},
        {&TypeRelationClassePilierDeCompetence::NumeroPalier, &TNet::IdentPalier,
         &TableVuz<&TBaseViVur::XiPalier>, true}};
};
// Both genres of referential.
constexpr TEnsembleGenresVuz KGenresReferentiel = TEnsembleGenresVuz::Premiers(2);
} // namespace

void TNetRelationClassePilierDeCompetence::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetRelationClassePilierDeCompetence &ANet,
    TypeRelationClassePilierDeCompetence &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    LireReferencesVuz(*this, AErreurs, ANet, AArticle,
                      TReferencesClassePilier<TypeNetRelationClassePilierDeCompetence>::Liste);
    // Copied before the check, so a genre outside the known ones stays in the record as it was
    // read.
    AArticle.GenreReferentiel = ANet.GenreReferentiel;
    // The genre comes from storage and selects the table, so it is checked before TableDeGenre
    // uses it. For an unknown genre the referential number becomes 0 and an error is added, but
    // the class and stage already translated are kept.
    if (KGenresReferentiel.Contient(ANet.GenreReferentiel)) {
        AArticle.NumeroReferentiel =
            TraduireIdentEnNumero(TableDeGenre<TypeGenreReferentiel>(ANet.GenreReferentiel),
                                  ANet.IdentReferentiel, true, this, AErreurs);
    } else {
        AArticle.NumeroReferentiel = 0;
        AjouterErreurDeserialisation(
            this, AErreurs,
            ChargerChaineRessourceTraduite(
                NetRelationClassePilierDeCompetence_RS_ReferentielInexistant));
    }
}

void TNetRelationClassePilierDeCompetence::ConvertirVersNet(
    TPtr<IErreur> &AErreurs, const TypeRelationClassePilierDeCompetence &AArticle,
    TypeNetRelationClassePilierDeCompetence &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    EcrireReferencesVuz(*this, AErreurs, AArticle, ANet,
                        TReferencesClassePilier<TypeNetRelationClassePilierDeCompetence>::Liste);
    ANet.GenreReferentiel = AArticle.GenreReferentiel;
    // Mirrors the reading side: the genre is checked before it selects the table in which the
    // number is looked up.
    if (KGenresReferentiel.Contient(AArticle.GenreReferentiel)) {
        ANet.IdentReferentiel =
            TraduireNumeroEnIdent(TableDeGenre<TypeGenreReferentiel>(AArticle.GenreReferentiel),
                                  AArticle.NumeroReferentiel, true, this, AErreurs);
    } else {
        // The genre is still written unchanged, so reading such a row back leads to the same error
        // and again to number 0.
        ANet.IdentReferentiel = 0;
        AjouterErreurSerialisation(
            this, AErreurs,
            ChargerChaineRessourceTraduite(
                NetRelationClassePilierDeCompetence_RS_ReferentielInexistant));
    }
}

void TNetRelationClassePilierDeCompetenceAvant2017::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetRelationClassePilierDeCompetenceAvant2017 &ANet,
    TypeRelationClassePilierDeCompetence &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    LireReferencesVuz(
        *this, AErreurs, ANet, AArticle,
        TReferencesClassePilier<TypeNetRelationClassePilierDeCompetenceAvant2017>::Liste);
    // The old layout could only name a pillar, so the genre is fixed here. It must agree with the
    // table used just below, since later writing picks the table from this genre.
    AArticle.GenreReferentiel = GR_PilierDeCompetence;
    // The base is tested before its table is reached; without one, a null table is passed on.
    AArticle.NumeroReferentiel =
        TraduireIdentEnNumero(BaseViVur() ? BaseViVur()->XiPilierDeCompetence : nullptr,
                              ANet.IdentPilierDeCompetence, true, this, AErreurs);
}

TNetXi *TInstanciateurRelationClassePilierDeCompetence::Instancier(TNetBase &ABase,
                                                                   uint32_t ATaille,
                                                                   uint8_t AOption) {
    // The two version tests are independent: ChoisirForme picks the layout, with 2016 giving the
    // old class and 2017 the current one, while VersionMinSelonProduit gives the version from
    // which each product stores the table.
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{2017}, ClasseNetXi<TNetRelationClassePilierDeCompetenceAvant2017>()}},
                     ClasseNetXi<TNetRelationClassePilierDeCompetence>()),
        TXiRelationClassePilierDeCompetence::ClassType(),
        QStringLiteral("RELATIONCLASSEPILIERDECOMPETENCE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
