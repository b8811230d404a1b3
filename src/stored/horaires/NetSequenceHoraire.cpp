/*
 * Converts time sequences between row and article, and fills an empty table with default ones.
 * Instancier creates the table, then declares the manager whose CreerArticlesInitiaux does the
 * filling. The sequences themselves come from a service looked up on the base, not from this code.
 */
#include "stored/horaires/NetSequenceHoraire.h"

#include "stored/contrats/InitialisationSequencesHoraires.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(NetSequenceHoraire, RS_ServiceAbsent_S, "Service %s absent")

void TNetSequenceHoraire::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetSequenceHoraire &ANet,
                                             TypeSequenceHoraire &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Sequence = ANet.Sequence;
    AArticle.Code = ANet.Code;
    AArticle.AffichageEcran = ANet.AffichageEcran;
    AArticle.AffichageImpression = ANet.AffichageImpression;
}

void TNetSequenceHoraire::ConvertirVersNet(TPtr<IErreur> &, const TypeSequenceHoraire &AArticle,
                                           TypeNetSequenceHoraire &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.Sequence = AArticle.Sequence;
    ANet.Code = AArticle.Code;
    ANet.AffichageEcran = AArticle.AffichageEcran;
    ANet.AffichageImpression = AArticle.AffichageImpression;
}

void TGestionnaireArticlesInitiauxSequenceHoraire::CreerArticlesInitiaux(bool) {
    TBaseViVur *b = BaseViVur();
    // The tests run from left to right, so the table is reached only once the base is known to
    // exist; a single record is enough to leave the table untouched.
    if (!b || !b->XiSequenceHoraire || b->XiSequenceHoraire->NombreArticles()) return;
    // The return type is spelled out because the literal 0 would otherwise make the lambda return
    // an int.
    Essayer([&]() -> uint32_t {
        TPtr<IInitialisationSequencesHoraires> service;
        // Thrown inside the lambda, so the exception goes through Essayer first. Untranslated, the
        // text reads "Service IInitialisationSequencesHoraires absent".
        if (!b->TryGetExtension(service))
            throw Exception(
                Format(ChargerChaineRessourceTraduite(NetSequenceHoraire_RS_ServiceAbsent_S),
                       QStringLiteral("IInitialisationSequencesHoraires")));
        service->RemplirSequencesParDefaut();
        return 0;
    });
}

TNetXi *TInstanciateurSequenceHoraire::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                  uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(
        ClasseNetXi<TNetSequenceHoraire>(), TXiSequenceHoraire::ClassType(),
        QStringLiteral("SEQUENCEHORAIRE"), TypeVersion{24, 0, 0, 0}, ATaille, AOption, false);
    // Declared after the creation because it needs the table just returned, and under the same
    // table name.
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiSequenceHoraire::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxSequenceHoraire>(
                                             ABase.BaseXi(), QStringLiteral("SEQUENCEHORAIRE")));
    return net;
}
