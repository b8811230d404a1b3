/*
 * Tests the storage of internship periods and the conversion of those written before 2017, whose
 * records have no questionnaire fields. A fixture reads two such records into a base of 26, then
 * runs the post-read converters, which call a service to set each period's questionnaire. The test
 * service applies the calls or throws, and may also be left out, so the tests can follow both the
 * success and the reported failure. The other tests cover the current format's round trip and the
 * versions at which the converter and the table appear.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/contrats/ServiceSessionDeStage.h"
#include "stored/stages/NetSessionDeStage.h"

#include "school/stages/QuestionnaireStage.h"
#include "school/stages/SessionDeStage.h"
#include "school/stages/TypeDeStage.h"

#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString KTagSession = QStringLiteral("SESSIONDESTAGE");
const QString KConvertisseur = QStringLiteral("C_Cvt_SessionDeStageAvant2017");

// The internship-period service: each call kept and applied, or every call refused.
class TServiceSessionDeStageEssai : public TObjetInterfacable, public IServiceSessionDeStage {
    TAV_INTERFACES(TServiceSessionDeStageEssai, TObjetInterfacable, IServiceSessionDeStage)
public:
    // The base is held by reference, so it must outlive the service. In the fixture below, the
    // base belongs to Cible.
    TServiceSessionDeStageEssai(TBaseViVur &ABase, bool ARefuser)
        : TObjetInterfacable(true), FBase(ABase), FRefuser(ARefuser) {}
    void ModifierNumeroQuestionnaireStage(uint32_t ANumeroSessionDeStage,
                                          uint32_t ANumeroQuestionnaireStage) override {
        // Refusing comes first, so a refused call is neither recorded nor applied.
        if (FRefuser) throw Exception(QStringLiteral("Questionnaire refusé"));
        Appels.append({ANumeroSessionDeStage, ANumeroQuestionnaireStage});
        // Works on a copy of the whole record and changes one field, so that Modifier writes the
        // other fields back as they were.
        TypeSessionDeStage s = *FBase.XiSessionDeStage->GetArticleExistant(ANumeroSessionDeStage);
        s.NumeroQuestionnaireStage = ANumeroQuestionnaireStage;
        FBase.XiSessionDeStage->Modifier(ANumeroSessionDeStage, s);
    }
    // The accepted calls in order, as pairs of period and questionnaire.
    QList<std::pair<uint32_t, uint32_t>> Appels;

private:
    TBaseViVur &FBase;
    bool FRefuser;
};

// Aucun registers no service at all, while Refuse registers one that throws on each call. The two
// lead to different error messages.
enum class TService { Aucun, Accepte, Refuse };

// Two older periods read into a bare base of 26, with or without the standard questionnaire,
// then the post-read converters run.
struct TLectureSessions {
    // Owns the bases that the other members refer to. Service is a plain pointer and stays null
    // when no service is asked for.
    std::unique_ptr<TBasesEcole> Cible;
    TServiceSessionDeStageEssai *Service = nullptr;
    // Erreurs holds what the reading reported and Conversion what the post-read converters
    // reported, kept apart so that a test can tell which step failed.
    QString Erreurs, Conversion;
    uint32_t Standard = 0;

    // The order matters: the types and the service are in place before the reading, and the
    // standard questionnaire is settled before the converters run, since they hand its number to
    // the service.
    TLectureSessions(TService AService, bool AvecStandard, TypeProduitOrlek AProduit = PKV_TAV) {
        Cible = std::make_unique<TBasesEcole>(false, TypeVersion{26, 0, 0, 0}, AProduit);
        TBaseEcoleEssai &b = *Cible->Base;
        // The older records must refer to an existing type, and a bare base has none until this
        // step.
        b.TraiterArticlesInitiaux(TXiTypeDeStage::ClassType(), false);
        if (AService != TService::Aucun) {
            const TPtr<TServiceSessionDeStageEssai> s =
                Creer<TServiceSessionDeStageEssai>(b, AService == TService::Refuse);
            Service = s.get();
            // The service goes in under its interface's identifier. The local pointer ends with
            // this block, so Service can be used later only because the reference given here keeps
            // the object alive.
            b.DictionnaireExtensions().AjouterExtension(
                IServiceSessionDeStage::IID,
                TPtr<IInterface>(static_cast<IServiceSessionDeStage *>(s.get())));
        }
        // The file needs the type's identifier, not its number in the base.
        const uint32_t type =
            b.XiTypeDeStage->IdentDeNumero(b.XiTypeDeStage->NumeroTypeEnEntreprise());
        Erreurs = Cible->Lire(FichierAncien<TypeNetSessionDeStageAvant2017>(
            KTagSession, {{3, QStringLiteral("Stage de 3e 😀"), type},
                          {4, QStringLiteral("Stage de 2nde"), type}}));
        // The reading's last step made the standard questionnaire: a base without one has
        // it turned into a user's.
        Standard = b.XiQuestionnaireStage->NumeroQuestionnaireStandard();
        // Changing the origin is enough to hide the questionnaire from the search by origin.
        // Standard is then set to 0, the value the service is expected to receive.
        if (!AvecStandard && Standard) {
            TypeQuestionnaireStage q = *b.XiQuestionnaireStage->GetArticleExistant(Standard);
            q.OrigineCreation = OCQS_Utilisateur;
            b.XiQuestionnaireStage->ModifierArticle(Standard, &q);
            Standard = 0;
        }
        // Runs the conversion by hand, after the questionnaire has been adjusted, and turns its
        // errors into text for the tests.
        TPtr<IErreur> conversion;
        Cible->Net->Convertisseurs()->TraiterPostLecture(conversion);
        Conversion = TexteErreur(conversion);
    }
    // Finds a period by its identifier in the file, 3 or 4. The result may be null, so callers
    // check it before use.
    const TypeSessionDeStage *Session(uint32_t AIdent) const {
        const TXiSessionDeStage &s = *Cible->Base->XiSessionDeStage;
        return s.Get(s.NumeroDeIdent(AIdent));
    }
};

} // namespace

TEST(NetSessionDeStage, AllerRetour) {
    TBasesEcole b;
    TXiSessionDeStage &sessions = *b.Base->XiSessionDeStage;
    TypeSessionDeStage s = sessions.Defaut();
    // A default period already has a questionnaire, so the first period tests a filled reference
    // and the second, set to 0 below, an empty one.
    ASSERT_NE(s.NumeroQuestionnaireStage, 0u);
    s.Libelle = QStringLiteral("Stage d'observation 😀");
    s.DateDebutPublicationQuestionnaire = 45100;
    // The half checks that the fraction of a day is stored too, not just the whole day.
    s.DateFinPublicationQuestionnaire = 45130.5;
    s.QuestionnaireEstPublie = s.AvecAbsenceRessource = true;
    sessions.Creer(s);
    s = sessions.Defaut();
    s.Libelle = QStringLiteral("Sans questionnaire");
    s.NumeroQuestionnaireStage = 0;
    sessions.Creer(s);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// A base of 26: the periods read without their questionnaire's fields, then the service gives
// each the standard questionnaire, or 0 in a base that has none.
TEST(NetSessionDeStage, QuestionnaireStandardAvant2017) {
    for (const bool avecStandard : {true, false}) {
        SCOPED_TRACE(avecStandard);
        const TLectureSessions l(TService::Accepte, avecStandard);
        EXPECT_EQ(l.Erreurs.toStdString(), "");
        EXPECT_EQ(l.Conversion.toStdString(), "");
        // Confirms the fixture's own setup before the calls are judged against it.
        EXPECT_EQ(l.Standard != 0, avecStandard);
        for (const auto &[session, questionnaire] : l.Service->Appels)
            EXPECT_EQ(questionnaire, l.Standard);
        ASSERT_NE(l.Service, nullptr);
        // One call for each period read, even when the number to set is 0.
        ASSERT_EQ(l.Service->Appels.size(), 2);
        for (const uint32_t ident : {3u, 4u}) {
            const TypeSessionDeStage *s = l.Session(ident);
            ASSERT_NE(s, nullptr);
            if (avecStandard) {
                EXPECT_EQ(s->NumeroQuestionnaireStage, l.Standard);
            }
            // The older record has neither of these flags, so both must come out false.
            EXPECT_FALSE(s->QuestionnaireEstPublie);
            EXPECT_FALSE(s->AvecAbsenceRessource);
        }
        EXPECT_EQ(l.Session(3)->Libelle, QStringLiteral("Stage de 3e 😀"));
    }
}

// Without the service, or when it refuses, the periods keep what they read: reported, and the
// file kept from being written over.
TEST(NetSessionDeStage, QuestionnaireSansService) {
    // Each case pairs a service state with a part of the message it must produce. The standard
    // questionnaire is present in both, so its absence cannot be the cause of the error.
    for (const auto &[service, message] :
         {std::pair{TService::Aucun, "Service IServiceSessionDeStage absent"},
          std::pair{TService::Refuse, "Questionnaire refusé"}}) {
        SCOPED_TRACE(message);
        const TLectureSessions l(service, true);
        EXPECT_TRUE(l.Conversion.contains(QString::fromUtf8(message)))
            << l.Conversion.toStdString();
        // The list must hold this converter's name and nothing else.
        EXPECT_EQ(l.Cible->Net->NetDonneesPerdues(), QStringList{KConvertisseur});
    }
}

// The converter below 2017 whatever the product; none from 2017; the table from 20 in Dizudo
// and timetable bases, from 10 in Dorvane ones.
TEST(NetSessionDeStage, ConvertisseurEtPresence) {
    // 2016.3 and 2017.0 frame the limit closely. 26 is also below it, as versions are compared as
    // plain numbers.
    const struct {
        TypeProduitOrlek produit;
        TypeVersion version;
        bool convertisseur;
    } cas[] = {{PKV_TAV, {26, 0, 0, 0}, true},
               {PKV_DIZUDO, {2016, 3, 0, 0}, true},
               {PKV_DORVANE, {2017, 0, 0, 0}, false},
               {PKV_TAV, {2017, 1, 0, 0}, false}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.version.EnChaine().toStdString());
        const TBasesEcole b(false, c.version, c.produit);
        // The converter is looked up by name without reading any file, so its presence depends
        // only on the version and product given to the base.
        EXPECT_EQ(b.Net->Convertisseurs()->Get(KConvertisseur) != nullptr, c.convertisseur);
    }
    // Dorvane has its own, lower limit: 9 is refused and 10 accepted, while a timetable base of 19
    // still has no table.
    EXPECT_EQ(CasStockageFaux(KTagSession, {{PKV_TAV, {19, 0, 0, 0}, false},
                                            {PKV_DIZUDO, {20, 0, 0, 0}, true},
                                            {PKV_DORVANE, {10, 0, 0, 0}, true},
                                            {PKV_DORVANE, {9, 0, 0, 0}, false}})
                  .toStdString(),
              "");
}
