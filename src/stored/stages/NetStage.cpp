/*
 * Converts internship agreements between memory and file across four record layouts. One template
 * reads them all: it tests at compile time which fields a layout has and converts or fills in the
 * rest, so later code sees a single in-memory form. Writing exists for the current layout only.
 * The factory chooses the class from the version of the base, and that choice decides which
 * instance of the template runs.
 */
#include "stored/stages/NetStage.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

template <class TNet>
void TNetStage_Base<TNet>::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TNet &ANet,
                                              TypeStage &AArticle, uint8_t) {
    const TBaseViVur *b = this->BaseViVur();
    // Shortens the many translations below; the article's fields receive numbers valid in memory,
    // never the identifiers found on file.
    const auto lire = [&](const TXiClientServeur_ *ATable, uint32_t AIdent, bool AObligatoire) {
        return TraduireIdentEnNumero(ATable, AIdent, AObligatoire, this, AErreurs);
    };
    AArticle.Ident = ANet.Ident;
    // The test depends on TNet, so the branch not taken is never compiled for that layout and may
    // name a field it lacks. In the three older layouts a true SignatureConvention becomes both
    // the company's and the pupil's signature; false becomes the empty set.
    if constexpr (requires { ANet.EtatsConvention; })
        AArticle.EtatsConvention = ANet.EtatsConvention;
    else
        AArticle.EtatsConvention =
            ANet.SignatureConvention
                ? TypesEtatConventionStage{tecs_SignatureEntreprise, tecs_SignatureEleve}
                : TypesEtatConventionStage{};
    // The pupil is the only required link of an agreement; the others are read with false and may
    // be missing.
    AArticle.NumeroEleve = lire(b ? b->XiEleve : nullptr, ANet.IdentEleve, true);
    AArticle.NumeroSessionDeStage =
        lire(b ? b->XiSessionDeStage : nullptr, ANet.IdentSessionDeStage, false);
    AArticle.NumeroOffreDeStage =
        lire(b ? b->XiOffreDeStage : nullptr, ANet.IdentOffreDeStage, false);
    AArticle.NumeroEntreprise = lire(b ? b->XiEntreprise : nullptr, ANet.IdentEntreprise, false);
    AArticle.NumeroSujetDeStage =
        lire(b ? b->XiSujetDeStage : nullptr, ANet.IdentSujetDeStage, false);
    AArticle.SujetDetaille = ANet.SujetDetaille;
    AArticle.ModalitesConcertation = ANet.ModalitesConcertation;
    AArticle.Objectifs = ANet.Objectifs;
    AArticle.ActivitesPrevues = ANet.ActivitesPrevues;
    AArticle.CompetencesVisees = ANet.CompetencesVisees;
    AArticle.ModalitesEvaluation = ANet.ModalitesEvaluation;
    AArticle.Commentaire = ANet.Commentaire;
    AArticle.DateInterruption = ANet.DateInterruption;
    AArticle.NumeroSessionStageHistorique =
        lire(b ? b->XiSessionDeStageHistorique : nullptr, ANet.IdentSessionStageHistorique, false);
    AArticle.Options = ANet.Options;
    AArticle.HorairesHebdomadaires = ANet.HorairesHebdomadaires;
    // These fields are missing from at least one layout. They are emptied first so that an old row
    // cannot keep values left in AArticle by earlier use; the tests below then overwrite those the
    // layout does have.
    AArticle.ParticipationFraisStage = false;
    AArticle.DocumentsReceptionnes = TypesDocumentsReceptionnes{};
    AArticle.Derogation = false;
    AArticle.EstExtrait = false;
    AArticle.Remuneration = 0;
    AArticle.NumeroDevise = 0;
    AArticle.ObservationEvaluationEleve.clear();
    // ParticipationFraisStage stands for a group of fields that came in together at 26, so its
    // presence also vouches for Derogation and for one of the two forms of received documents.
    if constexpr (requires { ANet.ParticipationFraisStage; }) {
        AArticle.ParticipationFraisStage = ANet.ParticipationFraisStage;
        // The current layout stores the set itself. At 26 and up to 2017 there is one Boolean:
        // true gives a set holding just the certificate, false leaves the empty set from above.
        if constexpr (requires { ANet.DocumentsReceptionnes; })
            AArticle.DocumentsReceptionnes = ANet.DocumentsReceptionnes;
        else if (ANet.ReceptionAttestation)
            AArticle.DocumentsReceptionnes = TypesDocumentsReceptionnes{tdsr_Attestation};
        AArticle.Derogation = ANet.Derogation;
    }
    // An amount and its currency came in together at 27, so one test covers both. A base at 26
    // keeps the amount 0 and no currency.
    if constexpr (requires { ANet.IdentDevise; }) {
        AArticle.Remuneration = ANet.Remuneration;
        AArticle.NumeroDevise = lire(b ? b->XiDevise : nullptr, ANet.IdentDevise, false);
    }
    if constexpr (requires { ANet.ObservationEvaluationEleve; })
        AArticle.ObservationEvaluationEleve = ANet.ObservationEvaluationEleve;
}

// The template's body is in this source file, so its instances must be created here for other
// sources to link. A new layout needs its own line.
template class TNetStage_Base<TypeNetStage>;
template class TNetStage_Base<TypeNetStageAvant2017>;
template class TNetStage_Base<TypeNetStageVuzAvant27_0_0>;
template class TNetStage_Base<TypeNetStageVuzAvant26_0_0>;

void TNetStage::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeStage &AArticle,
                                 TypeNetStage &ANet, uint8_t, uint32_t) {
    const TBaseViVur *b = BaseViVur();
    // The reverse of lire: takes a number from memory and gives the identifier to store.
    const auto ecrire = [&](const TXiClientServeur_ *ATable, uint32_t ANumero, bool AObligatoire) {
        return TraduireNumeroEnIdent(ATable, ANumero, AObligatoire, this, AErreurs);
    };
    ANet.Ident = AArticle.Ident;
    // The sets are written whole, without going back to the older Booleans, which could not tell
    // one signature from two.
    ANet.EtatsConvention = AArticle.EtatsConvention;
    ANet.IdentEleve = ecrire(b ? b->XiEleve : nullptr, AArticle.NumeroEleve, true);
    ANet.IdentSessionDeStage =
        ecrire(b ? b->XiSessionDeStage : nullptr, AArticle.NumeroSessionDeStage, false);
    ANet.IdentOffreDeStage =
        ecrire(b ? b->XiOffreDeStage : nullptr, AArticle.NumeroOffreDeStage, false);
    ANet.IdentEntreprise = ecrire(b ? b->XiEntreprise : nullptr, AArticle.NumeroEntreprise, false);
    ANet.IdentSujetDeStage =
        ecrire(b ? b->XiSujetDeStage : nullptr, AArticle.NumeroSujetDeStage, false);
    ANet.SujetDetaille = AArticle.SujetDetaille;
    ANet.ModalitesConcertation = AArticle.ModalitesConcertation;
    ANet.Objectifs = AArticle.Objectifs;
    ANet.ActivitesPrevues = AArticle.ActivitesPrevues;
    ANet.CompetencesVisees = AArticle.CompetencesVisees;
    ANet.ModalitesEvaluation = AArticle.ModalitesEvaluation;
    ANet.Commentaire = AArticle.Commentaire;
    ANet.DateInterruption = AArticle.DateInterruption;
    ANet.IdentSessionStageHistorique = ecrire(b ? b->XiSessionDeStageHistorique : nullptr,
                                              AArticle.NumeroSessionStageHistorique, false);
    ANet.Options = AArticle.Options;
    ANet.HorairesHebdomadaires = AArticle.HorairesHebdomadaires;
    ANet.ParticipationFraisStage = AArticle.ParticipationFraisStage;
    ANet.DocumentsReceptionnes = AArticle.DocumentsReceptionnes;
    ANet.Derogation = AArticle.Derogation;
    ANet.Remuneration = AArticle.Remuneration;
    ANet.IdentDevise = ecrire(b ? b->XiDevise : nullptr, AArticle.NumeroDevise, false);
    ANet.ObservationEvaluationEleve = AArticle.ObservationEvaluationEleve;
}

TNetXi *TInstanciateurStage::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    // The bounds rise, each layout serving the versions below its own: a base at 25 is read with
    // the first, 26.5 with the second, 27 with the third and 2017 with the current one. The lowest
    // version holding the table depends on the product.
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{26}, ClasseNetXi<TNetStageVuzAvant26_0_0>()},
                      {{27}, ClasseNetXi<TNetStageVuzAvant27_0_0>()},
                      {{2017}, ClasseNetXi<TNetStageAvant2017>()}},
                     ClasseNetXi<TNetStage>()),
        TXiStage::ClassType(), QStringLiteral("STAGE"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}, {PKV_DORVANE, {10, 0, 0, 0}}}),
        ATaille, AOption, false);
}
