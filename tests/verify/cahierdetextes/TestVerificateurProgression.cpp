/*
 * Checks that a progression is visible to at least one teacher and has an owner, then that the
 * correctors declared for a series of tables are all retained. The first test builds three
 * progressions that differ only in their teacher links, reads the report for each, applies the
 * corrections and verifies again. Ownership is corrected through a fake service that updates the
 * link table and counts its calls. The second test needs no records of its own, just a base from
 * which each case is built.
 */
#include "verify/cahierdetextes/VerificateurProgression.h"

#include "verify/VerificationEssai.h"
#include "verify/contrats/ServiceRelationProgressionProfesseurVerifiee.h"

#include "school/BaseEcoleEssai.h"
#include "school/cahierdetextes/Progression.h"
#include "school/cahierdetextes/RelationCahierDeTexteElement.h"
#include "school/cahierdetextes/RelationDocumentJointTAF.h"
#include "school/cahierdetextes/RelationDossierProgression.h"
#include "school/cahierdetextes/RelationDossierProgressionElement.h"
#include "school/cahierdetextes/RelationExecutionQCMRepondant.h"
#include "school/cahierdetextes/RelationProgressionProfesseur.h"
#include "school/classes/Niveau.h"
#include "school/communication/PossessionMessage.h"
#include "school/communication/Postit.h"
#include "school/communication/PublicationSurInternet.h"
#include "school/communication/RelationEtiquettePossessionMessage.h"
#include "school/communication/RelationListeDiffusionEntite.h"
#include "school/communication/RelationListeDiffusionIndividu.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/PreferenceRessourceKiosque.h"
#include "school/enseignements/RelationIManuelProprietaire.h"
#include "school/enseignements/RelationIManuelRessource.h"
#include "school/intendance/RelationDemandeTravauxDocJointEtablissement.h"
#include "school/viescolaire/QCM.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Stands in for the service that sets ownership, applying the change to the real link table of the
// test base so that a second verification sees the corrected rows.
class TFauxServiceProprietes : public TObjetInterfacable,
                               public IServiceRelationProgressionProfesseurVerifiee {
    TAV_INTERFACES(TFauxServiceProprietes, TObjetInterfacable,
                   IServiceRelationProgressionProfesseurVerifiee)
public:
    explicit TFauxServiceProprietes(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    int32_t Appels = 0;
    TPtr<IResultat> ModifierProprieteTableau(std::span<const uint32_t> ALiens, bool AProprietaire,
                                             TypeOptionOperationTableau) override {
        // Counts calls and not links: two links passed together add 1.
        ++Appels;
        for (const uint32_t n : ALiens) {
            TypeRelationProgressionProfesseur r =
                FBase.XiRelationProgressionProfesseur->GetExistant(n);
            // Only the ownership flag changes; the progression and teacher of the link are written
            // back as they were read.
            r.Proprietaire = AProprietaire;
            FBase.XiRelationProgressionProfesseur->Modifier(n, r);
        }
        return nullptr;
    }

private:
    TBaseViVur &FBase;
};

TEST(VerificateurProgression, VisibleEtPossedee) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    // The returned pointer is kept so that the call count can be read after the correction.
    const auto service = InstallerServiceEssai<IServiceRelationProgressionProfesseurVerifiee,
                                               TFauxServiceProprietes>(*base);
    TypeNiveau n;
    base->XiNiveau->ValeursParDefautDe(n);
    n.Libelle = u"6e"_s;
    TypeMatiere m;
    base->XiMatiere->ValeursParDefautDe(m);
    m.Code = m.Libelle = u"MATHS"_s;
    // Shared model for the progressions: level and subject are created once here, and the lambda
    // below changes nothing but the title before each creation.
    TypeProgression p{0,     u"P"_s, base->XiNiveau->Creer(n), base->XiMatiere->Creer(m), {},
                      false, false};
    const auto progression = [&](const QString &T) {
        p.Titre = T;
        return base->XiProgression->Creer(p);
    };
    const auto prof = [&](const QString &N) {
        return base->XiProfesseur->Creer(base->NouveauProfesseur(N, u"Ana"_s));
    };
    // Three situations: no teacher at all, two teachers of whom none is owner, and two teachers of
    // whom one is owner.
    const uint32_t sansProf = progression(u"Seule"_s), partagee = progression(u"Partagée"_s),
                   possedee = progression(u"Possédée"_s);
    auto &liens = *base->XiRelationProgressionProfesseur;
    const uint32_t a = prof(u"PIC"_s), b = prof(u"ROC"_s);
    liens.Creer({0, partagee, a, false});
    liens.Creer({0, partagee, b, false});
    liens.Creer({0, possedee, a, true});
    liens.Creer({0, possedee, b, false});
    const QString test = VerifierTable<TVerificateurProgression>(*base, base->XiProgression, false);
    // The report covers the whole table, so the entries of one record are extracted before looking
    // for a message. Otherwise a message about another progression could satisfy the test.
    const QString seule = EntreesDeLArticle(test, u"TXiProgression"_s, sansProf);
    // With no link there is neither a viewer nor an owner, so this progression must raise both
    // messages.
    EXPECT_TRUE(seule.contains(u"La progression n'est visible par aucun professeur"));
    EXPECT_TRUE(seule.contains(u"La progression ne possède pas de propriétaire"));
    EXPECT_TRUE(EntreesDeLArticle(test, u"TXiProgression"_s, partagee)
                    .contains(u"La progression ne possède pas de propriétaire"));
    // One owner among the teachers is enough: the second link, which is not an owner, raises
    // nothing.
    EXPECT_EQ(EntreesDeLArticle(test, u"TXiProgression"_s, possedee), QString());
    VerifierTable<TVerificateurProgression>(*base, base->XiProgression, true);
    // The two faults are corrected differently. A progression that no teacher sees is deleted,
    // whereas one that has teachers but no owner is kept and its links are changed.
    EXPECT_FALSE(base->XiProgression->Existe(sansProf));
    // A single call covers both links of the shared progression. It also shows that neither the
    // deleted progression nor the one already owned went through the service.
    EXPECT_EQ(service->Appels, 1);
    // With no owner to prefer, both teachers become owners, not just the first.
    for (const uint32_t l : liens.NumerosDeProgression(partagee))
        EXPECT_TRUE(liens.GetExistant(l).Proprietaire) << l;
    // Verifying again in report mode must give an empty text, which shows that the corrections
    // leave nothing that the same verifier would report.
    EXPECT_EQ(VerifierTable<TVerificateurProgression>(*base, base->XiProgression, false),
              QString());
}

TEST(VerificateurProgression, ChaqueCorrecteurTrouveSonChamp) {
    const TPtr<TBaseEcoleEssai> b = CreerBaseEcoleEssai();
    const TCasCorrecteurs cas[] = {
        TAV_CAS_CORRECTEURS(b, Progression, 2),
        TAV_CAS_CORRECTEURS(b, RelationDossierProgression, 2),
        TAV_CAS_CORRECTEURS(b, RelationDossierProgressionElement, 3),
        TAV_CAS_CORRECTEURS(b, RelationCahierDeTexteElement, 3),
        TAV_CAS_CORRECTEURS(b, RelationDocumentJointTAF, 2),
        TAV_CAS_CORRECTEURS(b, RelationDemandeTravauxDocJointEtablissement, 2),
        TAV_CAS_CORRECTEURS(b, QCM, 5),
        TAV_CAS_CORRECTEURS(b, RelationExecutionQCMRepondant, 2),
        TAV_CAS_CORRECTEURS(b, RelationIManuelProprietaire, 2),
        TAV_CAS_CORRECTEURS(b, RelationIManuelRessource, 2),
        TAV_CAS_CORRECTEURS(b, PossessionMessage, 2),
        TAV_CAS_CORRECTEURS(b, RelationEtiquettePossessionMessage, 2),
        TAV_CAS_CORRECTEURS(b, Postit, 1),
        TAV_CAS_CORRECTEURS(b, RelationListeDiffusionEntite, 2),
        TAV_CAS_CORRECTEURS(b, RelationListeDiffusionIndividu, 2),
        TAV_CAS_CORRECTEURS(b, PreferenceRessourceKiosque, 3),
        TAV_CAS_CORRECTEURS(b, PublicationSurInternet, 1),
    };
    // For each table the number of correctors retained must equal the number declared. EXPECT_EQ
    // lets the loop go on after a mismatch, and the printed name tells which table is concerned.
    for (const TCasCorrecteurs &c : cas) EXPECT_EQ(c.Retenus, c.Declares) << c.Nom;
}

} // namespace
