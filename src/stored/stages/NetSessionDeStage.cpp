/*
 * Converts internship periods between memory and file, and brings bases older than 2017 up to
 * date. The factory picks the record layout from the version of the base; for an old one it also
 * registers a converter to run after reading. The old layout has no questionnaire, so reading a
 * row leaves that field alone, and the converter then gives the periods the standard questionnaire
 * through a service. Whatever it cannot set is reported and marked as lost data on the base.
 */
#include "stored/stages/NetSessionDeStage.h"

#include "stored/contrats/ServiceSessionDeStage.h"
#include "stored/socle/ChoixForme.h"

#include "school/stages/QuestionnaireStage.h"
#include "school/stages/TypeDeStage.h"

#include "data/net/NetBase.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(NetSessionDeStage, RS_ServiceAbsent_S, "Service %s absent")

void TNetSessionDeStage::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                            const TypeNetSessionDeStage &ANet,
                                            TypeSessionDeStage &AArticle, uint8_t) {
    // Can be null, hence the test before each table is taken from it: the translation then
    // receives a null table instead of the code dereferencing a null base.
    const TBaseViVur *b = BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.Libelle = ANet.Libelle;
    // The true makes the kind of internship required, while the false further down lets a period
    // have no questionnaire. AErreurs goes along so that the translation can report a problem.
    AArticle.NumeroTypeDeStage = TraduireIdentEnNumero(b ? b->XiTypeDeStage : nullptr,
                                                       ANet.IdentTypeDeStage, true, this, AErreurs);
    AArticle.NumeroQuestionnaireStage = TraduireIdentEnNumero(
        b ? b->XiQuestionnaireStage : nullptr, ANet.IdentQuestionnaireStage, false, this, AErreurs);
    AArticle.DateDebutPublicationQuestionnaire = ANet.DateDebutPublicationQuestionnaire;
    AArticle.DateFinPublicationQuestionnaire = ANet.DateFinPublicationQuestionnaire;
    AArticle.QuestionnaireEstPublie = ANet.QuestionnaireEstPublie;
    AArticle.AvecAbsenceRessource = ANet.AvecAbsenceRessource;
}

void TNetSessionDeStage::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                          const TypeSessionDeStage &AArticle,
                                          TypeNetSessionDeStage &ANet, uint8_t, uint32_t) {
    const TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.Libelle = AArticle.Libelle;
    // Mirrors the reading side: the required flags must stay the same in both directions, or a row
    // could be accepted one way and refused the other.
    ANet.IdentTypeDeStage = TraduireNumeroEnIdent(b ? b->XiTypeDeStage : nullptr,
                                                  AArticle.NumeroTypeDeStage, true, this, AErreurs);
    ANet.IdentQuestionnaireStage =
        TraduireNumeroEnIdent(b ? b->XiQuestionnaireStage : nullptr,
                              AArticle.NumeroQuestionnaireStage, false, this, AErreurs);
    ANet.DateDebutPublicationQuestionnaire = AArticle.DateDebutPublicationQuestionnaire;
    ANet.DateFinPublicationQuestionnaire = AArticle.DateFinPublicationQuestionnaire;
    ANet.QuestionnaireEstPublie = AArticle.QuestionnaireEstPublie;
    ANet.AvecAbsenceRessource = AArticle.AvecAbsenceRessource;
}

void TNetSessionDeStageAvant2017::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                     const TypeNetSessionDeStageAvant2017 &ANet,
                                                     TypeSessionDeStage &AArticle, uint8_t) {
    // Only three fields exist in this layout. The other fields of AArticle are not touched, so
    // they keep what the caller put there until TraiterPostLecture sets the questionnaire.
    const TBaseViVur *b = BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.Libelle = ANet.Libelle;
    AArticle.NumeroTypeDeStage = TraduireIdentEnNumero(b ? b->XiTypeDeStage : nullptr,
                                                       ANet.IdentTypeDeStage, true, this, AErreurs);
}

void TConvertisseurSessionDeStageAvant2017::TraiterPostLecture(TPtr<IErreur> &AErreurs) {
    // The base is null when the cast made in Instancier fails, and there is then nothing to
    // convert.
    if (!FBase || !FBase->XiSessionDeStage) return;
    const TCardinalDynArray sessions = FBase->XiSessionDeStage->TousLesNumeros();
    // Leaving before the service is looked up means that a base without periods reports no missing
    // service and is not marked as losing data.
    if (sessions.isEmpty()) return;
    const QString nom = QString::fromUtf16(KNomConvertisseurSessionDeStageAvant2017);
    // Reports a failure and marks the loss together, so that no failure below can do one without
    // the other. The error is filed under the converter's name, the same name that marks the loss.
    const auto nonRepris = [&](const QString &AMessage) {
        AjouterErreurFille(NouvelleErreur(AMessage), AErreurs, nom);
        if (FNetBase) FNetBase->SignalerNetDonneePerdue(nom);
    };
    TPtr<IServiceSessionDeStage> service;
    if (!FBase->TryGetExtension(service)) {
        nonRepris(Format(ChargerChaineRessourceTraduite(NetSessionDeStage_RS_ServiceAbsent_S),
                         QStringLiteral("IServiceSessionDeStage")));
        // One report stands for all the periods, since none can be changed without the service.
        return;
    }
    // Looked up once, as it is the same for the whole base. Without a questionnaire table it is 0,
    // and the periods are still passed to the service with that value.
    const uint32_t standard = FBase->XiQuestionnaireStage
                                  ? FBase->XiQuestionnaireStage->NumeroQuestionnaireStandard()
                                  : 0;
    for (const uint32_t s : sessions) {
        // The try sits inside the loop so that one refusal does not stop the rest: with three
        // periods and the second refused, the first and third are still changed and one error is
        // added.
        try {
            service->ModifierNumeroQuestionnaireStage(s, standard);
        } catch (const std::exception &e) {
            nonRepris(MessageExceptionVerification(e));
        }
    }
}

TNetXi *TInstanciateurSessionDeStage::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                 uint8_t AOption) {
    const TypeVersion version = ABase.VersionBase();
    // The bound for the old layout is the one tested below for the converter, and the two must
    // move together. A base at 26 gets the short layout and the converter; one at 2018 gets
    // neither.
    TNetXi *net = ABase.CreerNetTable(
        ChoisirForme(version, {{{2017, 0, 0, 0}, ClasseNetXi<TNetSessionDeStageAvant2017>()}},
                     ClasseNetXi<TNetSessionDeStage>()),
        TXiSessionDeStage::ClassType(), QStringLiteral("SESSIONDESTAGE"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}, {PKV_DORVANE, {10, 0, 0, 0}}}),
        ATaille, AOption, false);
    TDictionnaireConvertisseurs *convertisseurs = net ? ABase.Convertisseurs() : nullptr;
    // Versions go from small numbers to years, so 27 counts as older than 2017. Nothing is
    // registered when the table was not created or the base has no dictionary of converters.
    if (convertisseurs && version < TypeVersion{2017}) {
        const TPtr<TConvertisseurSessionDeStageAvant2017> c =
            Creer<TConvertisseurSessionDeStageAvant2017>(dynamic_cast<TBaseViVur *>(ABase.BaseXi()),
                                                         &ABase);
        convertisseurs->AjouterConvertisseur(
            QString::fromUtf16(KNomConvertisseurSessionDeStageAvant2017),
            TPtr<IInterface>(c->CommeInterface()));
    }
    return net;
}
