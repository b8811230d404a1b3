/*
 * Runs the check for detachments that no homework entry refers to, and the check for root folders
 * without an order, against a test school base, in report mode and in correction mode. Corrections
 * pass through a fake service that writes to the same base and logs its calls, so a test can
 * compare the report text, the calls made and the rows left. The folder fixture extends the
 * detachment one with a progression. SetUp must register the fake before a test asks for a
 * correction.
 */
#include "verify/cahierdetextes/VerificateurDetachementCDT.h"
#include "verify/cahierdetextes/VerificateurDossierProgression.h"

#include "school/BaseEcoleEssai.h"
#include "verify/VerificationEssai.h"

#include "verify/contrats/ServicesCahierDeTexteVerifies.h"

#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/cahierdetextes/DetachementCDT.h"
#include "school/cahierdetextes/DossierProgression.h"
#include "school/cahierdetextes/Progression.h"
#include "school/cahierdetextes/RelationDossierProgression.h"
#include "school/classes/Niveau.h"
#include "school/cours/Matiere.h"

#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The homework-book services on the tables, each call noted; with Refuser every call raises.
class TFauxServicesCDT : public TObjetInterfacable,
                         public IServiceDetachementCDTVerifie,
                         public IServiceDossierProgressionVerifie {
    TAV_INTERFACES(TFauxServicesCDT, TObjetInterfacable, IServiceDetachementCDTVerifie,
                   IServiceDossierProgressionVerifie)
public:
    explicit TFauxServicesCDT(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;
    bool Refuser = false;

    void SupprimerDetachementsCDTsOrphelins(const TCardinalDynArray &ANumeros) override {
        // Raising before the append means a refused call leaves no trace in Appels and no change
        // in the table.
        if (Refuser) throw Exception(u"Détachements verrouillés"_s);
        Appels.append(u"Supprimer %1"_s.arg(ANumeros.size()));
        FBase.XiDetachementCDT->SupprimerNumeros(ANumeros);
    }
    void ModifierOrdre(uint32_t ADossier, int32_t AOrdre, bool AContinuite) override {
        if (Refuser) throw Exception(u"refus"_s);
        Appels.append(u"ModifierOrdre %1 %2"_s.arg(AOrdre).arg(AContinuite));
        // The whole record is read back and only Ordre is replaced, so the title and progression
        // of the folder survive the write.
        TypeDossierProgression d = FBase.XiDossierProgression->GetExistant(ADossier);
        d.Ordre = AOrdre;
        FBase.XiDossierProgression->Modifier(ADossier, d);
    }

private:
    TBaseViVur &FBase;
};

struct CahierDeTexte : ::testing::Test {
    // Members are initialised in declaration order: Services and Maths both use Base, so Base has
    // to stay first.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TPtr<TFauxServicesCDT> Services = Creer<TFauxServicesCDT>(*Base);
    uint32_t Maths = [this] {
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Code = m.Libelle = u"MATHS"_s;
        return Base->XiMatiere->Creer(m);
    }();

    void SetUp() override {
        auto &extensions = Base->DictionnaireExtensions();
        // One object serves two identifiers. Each static_cast selects the base subobject of the
        // interface being registered; the pointers may differ, so the cast must match the
        // identifier beside it.
        extensions.AjouterExtension(
            IServiceDetachementCDTVerifie::IID,
            TPtr<IInterface>(static_cast<IServiceDetachementCDTVerifie *>(Services.get())));
        extensions.AjouterExtension(
            IServiceDossierProgressionVerifie::IID,
            TPtr<IInterface>(static_cast<IServiceDossierProgressionVerifie *>(Services.get())));
    }
    uint32_t Detachement() {
        TypeDetachementCDT d = Base->XiDetachementCDT->Defaut();
        d.NumeroMatiere = Maths;
        return Base->XiDetachementCDT->Creer(d);
    }
    void Entree(uint32_t ADetachement) {
        TypeCahierDeTexte c = Base->XiCahierDeTexte->Defaut();
        c.NumeroDetachementCDT = ADetachement;
        Base->XiCahierDeTexte->Creer(c);
    }
    // Calls the single check directly, always with corrections, where VerifierTable runs the
    // verifier on the table and takes the mode as a parameter.
    QString Detachements() {
        TPtr<IErreur> e;
        TVerificateurDetachementCDT::VerifierPresenceDetachementsCDTsOrphelins(*Base, e);
        return TexteErreur(e);
    }
};

TEST_F(CahierDeTexte, LesDetachementsOrphelinsSontListesPuisSupprimesEnUnAppel) {
    EXPECT_TRUE(
        VerifierTable<TVerificateurDetachementCDT>(*Base, Base->XiDetachementCDT, true).isEmpty());
    for (uint32_t i = 1; i <= 12; ++i) {
        // The report quotes record numbers, so the test first makes sure that creation numbers the
        // rows 1 to 12. Rows 4, 9 and 12 get no entry and are the three orphans.
        ASSERT_EQ(Detachement(), i);
        if (i != 4 && i != 9 && i != 12) Entree(i);
    }
    Entree(1); // a detachment of two entries is one reference
    EXPECT_TRUE(
        VerifierTable<TVerificateurDetachementCDT>(*Base, Base->XiDetachementCDT, false)
            .contains(u"3 TDetachementCDT ne sont pas référencés par des CDTs : 4, 9, 12."_s));
    // A run in report mode must not reach the service at all.
    EXPECT_TRUE(Services->Appels.isEmpty());

    Services->Refuser = true;
    const QString refus = Detachements();
    EXPECT_TRUE(refus.contains(u"Détachements verrouillés"_s)) << refus.toStdString();
    // The refusal has to appear in the report while all 12 rows stay in place.
    EXPECT_EQ(Base->XiDetachementCDT->NombreArticles(), 12);

    Services->Refuser = false;
    const QString texte = Detachements();
    EXPECT_TRUE(texte.contains(u"RÉSUMÉ CORRECTIONS"_s)) << texte.toStdString();
    EXPECT_TRUE(texte.contains(u"Les TDetachementCDT orphelins ont été supprimés"_s));
    // One call carries the three numbers, rather than one call per orphan, and 12 - 3 leaves 9
    // rows. The refused attempt is absent from the list because the fake raises before logging.
    EXPECT_EQ(Services->Appels, QStringList{u"Supprimer 3"_s});
    EXPECT_EQ(Base->XiDetachementCDT->NombreArticles(), 9);
    EXPECT_TRUE(Detachements().isEmpty());
}

struct DossiersProgression : CahierDeTexte {
    uint32_t Progression = Base->XiProgression->Creer(TypeProgression{
        0, u"Algèbre"_s, Base->XiNiveau->GetNumeroNiveauPredefini(1), Maths, {}, false, false});

    // An AProgression of 0 stands for the progression of the fixture; an AOrdre of 0 is a folder
    // whose order is not assigned.
    uint32_t Dossier(const QString &ATitre, int32_t AOrdre, uint32_t AProgression = 0) {
        return Base->XiDossierProgression->Creer(
            TypeDossierProgression{0, AProgression ? AProgression : Progression, ATitre, AOrdre});
    }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurDossierProgression>(*Base, Base->XiDossierProgression,
                                                              ACorriger);
    }
};

TEST_F(DossiersProgression, UnDossierRacineSansOrdreVientApresLeDernier) {
    Dossier(u"Fractions"_s, 5);
    const uint32_t racine = Dossier(u"Équations"_s, 0);
    const uint32_t fils = Dossier(u"Exercices"_s, 0);
    // This relation makes the second folder a child of the first, so its order of 0 must be
    // neither reported nor corrected.
    Base->XiRelationDossierProgression->Creer(TypeRelationDossierProgression{0, racine, fils, 1});
    const uint32_t seul = Base->XiProgression->Creer(TypeProgression{
        0, u"Géométrie"_s, Base->XiNiveau->GetNumeroNiveauPredefini(1), Maths, {}, false, false});
    const uint32_t dernier = Dossier(u"Cercles"_s, 0, seul);

    const QString test = Verifier(false);
    EXPECT_TRUE(test.contains(u"Progression Algèbre - Dossier Équations"_s)) << test.toStdString();
    EXPECT_TRUE(test.contains(u"Progression Géométrie - Dossier Cercles"_s));
    EXPECT_FALSE(test.contains(u"Exercices"_s));

    TPtr<IErreur> e;
    TVerificateurDossierProgression::VerifierDossierProgressionRacineOrdreNonAssigne(*Base, e);
    // The new order is the highest one in the same progression plus one: 5 + 1 = 6 here. The
    // folder alone in the other progression gets 0 + 1 = 1.
    EXPECT_EQ(Base->XiDossierProgression->GetOrdre(racine), 6);
    EXPECT_EQ(Base->XiDossierProgression->GetOrdre(dernier), 1);
    EXPECT_EQ(Base->XiDossierProgression->GetOrdre(fils), 0);
    // Sorting keeps the test independent of the order in which the progressions are handled. The
    // trailing 0 in each entry is AContinuite, passed as false.
    Services->Appels.sort();
    EXPECT_EQ(Services->Appels, (QStringList{u"ModifierOrdre 1 0"_s, u"ModifierOrdre 6 0"_s}));
    EXPECT_TRUE(Verifier(true).isEmpty());
}

TEST_F(DossiersProgression, UnOrdreRefuseEstRapporteSansBoucler) {
    const uint32_t racine = Dossier(u"Équations"_s, 0);
    Services->Refuser = true;
    // The folder still has order 0 after the refusal, so a correction that repeated until no such
    // folder was left would never return. Reaching the next line is part of the test.
    EXPECT_TRUE(Verifier(true).contains(u"Ordre du dossier de la progression non modifié"_s));
    EXPECT_EQ(Base->XiDossierProgression->GetOrdre(racine), 0);
}

} // namespace
