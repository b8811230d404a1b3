#include "verify/base/VerificateurBaseVuz.h"

#include "verify/base/BaseNeuveEssai.h"
#include "verify/base/ListeVerificateurs.h"
#include "verify/base/VerificateursDomainesFrequences.h"
#include "verify/commandes/MenuOrlekApplicationAvecBase.h"

#include "calc/verification/FauxServicesVerification.h"

#include "school/BaseEcoleEssai.h"
#include "school/classes/Classe.h"

#include "calc/contrats/ServiceParametresConfiguration.h"
#include "school/base/ListeTables.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/cours/ModificationCours.h"
#include "school/cours/RelationClasseMatiere.h"
#include "school/cours/RelationCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesDomaines.h"

#include "data/tables/coeur/CustomXi.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/EtatSaisie.h"
#include "data/verification/OptionsVerification.h"

#include "core/options/OptionsLibrairies.h"
#include "core/systeme/CompteurTicks.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

class TJournalEssai : public TObjetInterfacable, public IJournalErreursVerification {
    TAV_INTERFACES(TJournalEssai, TObjetInterfacable, IJournalErreursVerification)
public:
    TJournalEssai() : TObjetInterfacable(true) {}
    QStringList Textes;
    void Signaler(const QString &ATitre, const TPtr<IErreur> &AErreur, const QString &, bool,
                  bool) override {
        Textes << ATitre + u"\n"_s + TexteErreur(AErreur);
    }
    void Oublier(const QString &) override {}
};

// The locked cycles, written straight to the block; every write noted.
class TConfigurationEssai : public TObjetInterfacable, public IServiceParametresConfiguration {
    TAV_INTERFACES(TConfigurationEssai, TObjetInterfacable, IServiceParametresConfiguration)
public:
    explicit TConfigurationEssai(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QList<TypeDomaine> Verrous;
    void ModifierDomaineVerrouillageCycles(const TypeDomaine &ADomaine) override {
        Verrous << ADomaine;
        FBase.ParametresConfiguration->SetDomaineVerrouCycles(ADomaine);
    }
    void MAJCyclesCloturesSiClotureAutomatique() override {}
    void ModifierDateEffetMinimum(double, bool) override {}
    void ModifierGestionGAEVDansDorvane(bool) override {}

private:
    TBaseViVur &FBase;
};

uint32_t GTicks = 1000000;
uint32_t TicksEssai() { return GTicks; }

struct VerificateurBaseVuz : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TPtr<TFauxServicesVerification> Services = TFauxServicesVerification::Installer(*Base);
    TPtr<TConfigurationEssai> Configuration = Creer<TConfigurationEssai>(*Base);
    TPtr<TJournalEssai> Journal = Creer<TJournalEssai>();
    TSourceTicks AncienneSource = DefinirSourceTicks(&TicksEssai);

    void SetUp() override {
        Base->DictionnaireExtensions().AjouterExtension(
            IServiceParametresConfiguration::IID,
            TPtr<IInterface>(static_cast<IServiceParametresConfiguration *>(Configuration.get())));
    }
    void TearDown() override {
        DefinirSourceTicks(AncienneSource);
        DefinirTestEntreeUtilisateur({});
        DefinirTestToucheControle({});
        OptionsLibrairies.netbase = {};
    }
    TPtr<TVerificateurBaseVuz> Verificateur(bool AAuxiliaire = false) {
        return CreerVerificateurBaseVuz(*Base, AAuxiliaire,
                                        TPtr<IJournalErreursVerification>(Journal.get()));
    }
    static QString Executer(TVerificateurBaseVuz &AVerificateur, uint8_t AFlags) {
        const auto options = Creer<TImplOptionsVerification>(AFlags);
        TPtr<IErreur> e;
        AVerificateur.Verifier(e, options.get());
        return TexteErreur(e);
    }
    uint32_t Matiere = 0, Classe = 0;
    // The class of the courses, its subject's weight and its marking periods, as the class and
    // course services make them.
    void ClasseDesCours() {
        Classe = Base->CreerClasse(u"4A"_s);
        Base->XiRelationClasseMatiere->Creer(
            TypeRelationClasseMatiere{0, Classe, MatiereDesCours(), 1});
    }
    // A course of one place on a subject of the base, not placed, every week, for the class.
    uint32_t CoursDeClasse(const std::function<void(TypeCours &)> &AModifier = {}) {
        const uint32_t cours = Cours([&](TypeCours &c) {
            c.Place = Base->ParametresGrille->GetPlacesParCycle();
            c.Periode = TypeGenrePeriode::SemaineAB;
            if (AModifier) AModifier(c);
        });
        TypeRelationCoursRessource r;
        Base->XiRelationCoursRessource->ValeursParDefautDe(r);
        r.NumeroCours = cours;
        r.GenreRessource = TypeGenreRessource::Classe;
        r.NumeroRessource = Classe;
        r.DomaineRelation = DomainePlein;
        Base->XiRelationCoursRessource->Creer(r);
        return cours;
    }
    uint32_t MatiereDesCours() {
        if (!Matiere) {
            TypeMatiere m;
            Base->XiMatiere->ValeursParDefautDe(m);
            m.Code = u"MAT"_s;
            m.Libelle = u"Mathématiques"_s;
            Matiere = Base->XiMatiere->Creer(m);
        }
        return Matiere;
    }
    // A course of one place on a subject of the base.
    uint32_t Cours(const std::function<void(TypeCours &)> &AModifier = {}) {
        TypeCours c;
        Base->XiCours->ValeursParDefautDe(c);
        c.NumeroMatiere = MatiereDesCours();
        c.Duree = 1;
        if (AModifier) AModifier(c);
        return Base->XiCours->Creer(c);
    }
    // The year's non-holiday weeks split in alternate fortnight weeks, as a new base has them.
    void FrequencesSaines() {
        const TypeDomaine ouvrees =
            DomainePlein - Base->RequetesDomaines->DomaineSemainesNonOuvreesAnnee();
        TypeDomaine qz1, qz2;
        bool a = true;
        for (const int32_t c : ouvrees.ToDynArray()) {
            (a ? qz1 : qz2).AjouterCycle(uint32_t(c));
            a = !a;
        }
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, ouvrees);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, qz1);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2, qz2);
    }
};

// A new base, with the rows its stored form gives it, verifies clean three runs in a row: its
// default rows (alternances, periods, reserved rows) are sound to every real verifier, and the
// verifier turns active.
TEST_F(VerificateurBaseVuz, UneBaseNeuveEstSaine) {
    FrequencesSaines();
    LignesInitialesDeBaseStockee(*Base);
    const auto v = Verificateur();
    ASSERT_FALSE(v->GetActif());
    for (int32_t passe = 1; passe <= 2; ++passe)
        EXPECT_EQ(Executer(*v, cVerifForcee).toStdString(), "") << passe;
    // The third run is the developer command's, which turns a verifier that found nothing on.
    EXPECT_EQ(TMenuOrlekApplicationAvecBase::VerifierBaseManuellement(*v).Message.toStdString(),
              "");
    EXPECT_TRUE(v->GetActif());
}

// Every REEL entry names a class that the school verifier registers over its table; no
// pending entry is registered.
TEST_F(VerificateurBaseVuz, ChaqueEntreeReelleEstEnregistree) {
    const auto v = Verificateur();
    struct TEntree {
        int Numero;
        QString Entite, Table;
        bool Reel;
    };
    QList<TEntree> entrees;
#define TAV_ENTREE_REEL(N, ENTITE, ENTETE, ...)                                                    \
    entrees.append({N, u"" #ENTITE ""_s,                                                           \
                    NomTableVerifiee(u"TXi" #ENTITE ""_s, u"" #__VA_ARGS__ ""_s), true});
#define TAV_ENTREE_ATTENTE(N, ENTITE)                                                              \
    entrees.append({N, u"" #ENTITE ""_s, u"TXi" #ENTITE ""_s, false});
    TAV_LISTE_VERIFICATEURS(TAV_ENTREE_REEL, TAV_ENTREE_ATTENTE)
#undef TAV_ENTREE_REEL
#undef TAV_ENTREE_ATTENTE
    ASSERT_EQ(entrees.size(), 365);
    for (int i = 0; i < entrees.size(); ++i) {
        const TEntree &e = entrees[i];
        EXPECT_EQ(e.Numero, i + 1) << e.Entite.toStdString();
        TCustomXi *table = v->TableDeClasse(e.Table);
        TVerificateurTable *verificateur = v->TrouverVerificateurTable(table);
        if (e.Reel) {
            if (!table || !verificateur) {
                ADD_FAILURE() << "entry " << e.Numero << " " << e.Entite.toStdString() << ": "
                              << (table ? "no verifier" : "no table");
                continue;
            }
            EXPECT_EQ(verificateur->ClassName(), u"TVerificateur"_s + e.Entite);
        } else if (verificateur) {
            ADD_FAILURE() << "pending entry " << e.Entite.toStdString() << " is registered as "
                          << verificateur->ClassName().toStdString();
        }
    }
    // The school's own, after the ten common ones, in case-insensitive alphabetical order.
    for (int i = KNombreVerificateursCP + 1; i < entrees.size(); ++i)
        EXPECT_LT(QString::compare(entrees[i - 1].Entite, entrees[i].Entite, Qt::CaseInsensitive),
                  0)
            << entrees[i].Entite.toStdString();
    // The common verifiers of the header, letter and SMS tables are filed under the school
    // tables derived from theirs.
    for (const auto &[commune, ecole] : {std::pair{u"TXiEnteteCP"_s, u"TXiEntete"_s},
                                         std::pair{u"TXiLettreEnvoyeeCP"_s, u"TXiLettreEnvoyee"_s},
                                         std::pair{u"TXiSMSEnvoyeCP"_s, u"TXiSMSEnvoye"_s}}) {
        TCustomXi *table = v->TableDeClasse(commune);
        ASSERT_NE(table, nullptr) << commune.toStdString();
        EXPECT_EQ(table, v->TableDeClasse(ecole));
        EXPECT_EQ(table->ClasseTable()->ClassName(), ecole);
    }
}

// A verifier entry waits exactly while its table does: the pending entries of the verifier
// list are the entries whose table is pending in the school base's list, and no other.
TEST(ListeVerificateurs, LesEntreesEnAttenteSontCellesDesTablesEnAttente) {
    QSet<QString> tablesEnAttente;
#define TAV_TABLE_REELLE(N, NOM, ...)
#define TAV_TABLE_EN_ATTENTE(N, NOM, ...) tablesEnAttente.insert(u"T" #NOM ""_s);
    TAV_LISTE_TABLES(TAV_TABLE_REELLE, TAV_TABLE_EN_ATTENTE)
#undef TAV_TABLE_REELLE
#undef TAV_TABLE_EN_ATTENTE
    QStringList ecarts;
    const auto comparer = [&](const QString &AEntite, const QString &ATable, bool AReel) {
        if (AReel == tablesEnAttente.contains(ATable))
            ecarts << (AReel ? u"real entry %1 over the pending table %2"_s
                             : u"pending entry %1 over the real table %2"_s)
                          .arg(AEntite, ATable);
    };
#define TAV_ENTREE_REEL(N, ENTITE, ENTETE, ...)                                                    \
    comparer(u"" #ENTITE ""_s, NomTableVerifiee(u"TXi" #ENTITE ""_s, u"" #__VA_ARGS__ ""_s), true);
#define TAV_ENTREE_ATTENTE(N, ENTITE) comparer(u"" #ENTITE ""_s, u"TXi" #ENTITE ""_s, false);
    TAV_LISTE_VERIFICATEURS(TAV_ENTREE_REEL, TAV_ENTREE_ATTENTE)
#undef TAV_ENTREE_REEL
#undef TAV_ENTREE_ATTENTE
    EXPECT_EQ(ecarts, QStringList()) << ecarts.join(u'\n').toStdString();
}

// Registered in alphabetical order, the tables are visited in the base's: the references
// blocks of a run follow the base's table order.
TEST_F(VerificateurBaseVuz, LesPassesSuiventLOrdreDeLaBase) {
    FrequencesSaines();
    const auto v = Verificateur();
    const uint32_t cours = Cours();
    Base->XiModificationCours->Creer(TypeModificationCours{0, cours, {}, 0.0, {}, 0});
    const uint32_t pere = Cours();
    Cours([&](TypeCours &c) {
        c.Parente = CoursFils;
        c.NumeroCoursPere = pere;
    });
    Base->XiCours->SupprimerNumeros(TCardinalDynArray{cours, pere});
    const QString texte = Executer(*v, cVerifForcee);
    const qsizetype modification = texte.indexOf(u"TABLE TXiModificationCours"_s);
    const qsizetype coursTable = texte.indexOf(u"TABLE TXiCours"_s);
    ASSERT_GE(modification, 0) << texte.toStdString();
    ASSERT_GE(coursTable, 0) << texte.toStdString();
    int32_t iModification = -1, iCours = -1;
    for (int32_t i = 0; i < Base->NombreTables(); ++i) {
        if (Base->Tables(i) == Base->XiModificationCours) iModification = i;
        if (Base->Tables(i) == Base->XiCours) iCours = i;
    }
    EXPECT_EQ(modification < coursTable, iModification < iCours);
}

// A damaged base verified, then corrected, then verified again: the dangling course
// modification and the child whose father is gone are reported, corrected by their
// correctors, and not met again; the other modification row and the sound courses are left as
// they were, and the third run reports nothing. The base holds what a stored one would (its
// initial rows, the courses' class with its subject and periods).
TEST_F(VerificateurBaseVuz, VerifierPuisCorriger) {
    FrequencesSaines();
    ClasseDesCours();
    LignesInitialesDeBaseStockee(*Base);
    const auto v = Verificateur();
    ASSERT_FALSE(v->GetActif());
    const uint32_t garde = CoursDeClasse(), perdu = CoursDeClasse(), pere = CoursDeClasse();
    const uint32_t fils = CoursDeClasse([&](TypeCours &c) {
        c.Parente = CoursFils;
        c.NumeroCoursPere = pere;
    });
    const uint32_t lien = Base->XiRelationCours->Creer(TypeRelationCours{0, pere, fils});
    const uint32_t modifGardee =
        Base->XiModificationCours->Creer(TypeModificationCours{0, garde, {}, 3.0, {}, 0});
    const uint32_t modifPerdue =
        Base->XiModificationCours->Creer(TypeModificationCours{0, perdu, {}, 4.0, {}, 0});
    // The father goes with its link, as an old base may have lost them.
    Base->XiRelationCours->SupprimerNumeros(TCardinalDynArray{lien});
    Base->XiCours->SupprimerNumeros(TCardinalDynArray{perdu, pere});
    const TypeModificationCours avant = Base->XiModificationCours->GetExistant(modifGardee);
    const TypeCours coursAvant = Base->XiCours->GetExistant(garde);
    const QString referenceModif =
        u"Article numéro %1 : TXiModificationCours : NumeroCours"_s.arg(modifPerdue);
    const QString entreeFils = u"TVerificateurParenteEtCoursPereDeCours>TXiCours>%1> "_s.arg(fils);

    const QString verification = Executer(*v, cVerifForcee);
    // With business problems beside, the references blocks stand under "DETECTION PROBLEMES !!".
    EXPECT_TRUE(verification.startsWith(u"DETECTION PROBLEMES !!"_s)) << verification.toStdString();
    EXPECT_TRUE(verification.contains(referenceModif)) << verification.toStdString();
    EXPECT_TRUE(
        verification.contains(u"TVerificateurCours - Article n°%1 non vérifié"_s.arg(fils)));
    EXPECT_TRUE(Base->XiModificationCours->Existe(modifPerdue));
    EXPECT_EQ(Base->XiCours->GetExistant(fils).NumeroCoursPere, pere);
    EXPECT_FALSE(v->GetActif());

    const QString correction = Executer(*v, cVerifForcee | cVerifCorriger);
    EXPECT_TRUE(correction.contains(referenceModif)) << correction.toStdString();
    EXPECT_TRUE(correction.contains(u"Suppression article effectuée"_s));
    EXPECT_TRUE(correction.contains(entreeFils)) << correction.toStdString();
    EXPECT_FALSE(Base->XiModificationCours->Existe(modifPerdue));
    const TypeModificationCours &apres = Base->XiModificationCours->GetExistant(modifGardee);
    EXPECT_EQ(apres.NumeroCours, avant.NumeroCours);
    EXPECT_EQ(apres.OperationCours, avant.OperationCours);
    EXPECT_EQ(apres.DateModification, avant.DateModification);
    EXPECT_EQ(apres.GenreModifiant, avant.GenreModifiant);
    EXPECT_EQ(apres.NumeroModifiant, avant.NumeroModifiant);
    // The orphan is no longer the child of a lost father.
    EXPECT_TRUE(!Base->XiCours->Existe(fils) ||
                Base->XiCours->GetExistant(fils).NumeroCoursPere != pere);

    const QString encore = Executer(*v, cVerifForcee);
    EXPECT_FALSE(encore.contains(referenceModif)) << encore.toStdString();
    EXPECT_FALSE(encore.contains(entreeFils)) << encore.toStdString();
    EXPECT_FALSE(encore.contains(u"Article n°%1 non vérifié"_s.arg(fils)));
    EXPECT_EQ(encore.toStdString(), "");
    // The developer command's run then finds nothing either, and turns the verifier on.
    EXPECT_EQ(TMenuOrlekApplicationAvecBase::VerifierBaseManuellement(*v).Message.toStdString(),
              "");
    EXPECT_TRUE(v->GetActif());
    ASSERT_TRUE(Base->XiCours->Existe(garde));
    const TypeCours &coursApres = Base->XiCours->GetExistant(garde);
    EXPECT_EQ(coursApres.Place, coursAvant.Place);
    EXPECT_EQ(coursApres.Etat, coursAvant.Etat);
    EXPECT_EQ(coursApres.Periode, coursAvant.Periode);
    EXPECT_EQ(coursApres.DomaineCours, coursAvant.DomaineCours);
    EXPECT_EQ(coursApres.NumeroMatiere, coursAvant.NumeroMatiere);
    EXPECT_EQ(coursApres.Parente, coursAvant.Parente);
}

// Idle runs: only after a change, 2000 ms apart, given up for pending input with the mark
// kept and nothing journalled; the frequency checks only in an auxiliary base's runs. A
// dangling reference makes every complete run report, so that each run is journalled.
TEST_F(VerificateurBaseVuz, PassagesAuRepos) {
    FrequencesSaines();
    // QZ1 holding every week: both frequency checks fail.
    Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, DomainePlein);
    const uint32_t perdu = Cours();
    const uint32_t modification =
        Base->XiModificationCours->Creer(TypeModificationCours{0, perdu, {}, 1.0, {}, 0});
    Base->XiCours->SupprimerNumeros(TCardinalDynArray{perdu});
    double date = 1.0;
    const auto changer = [&] {
        TypeModificationCours r = Base->XiModificationCours->GetExistant(modification);
        r.DateModification = ++date;
        Base->XiModificationCours->Modifier(modification, r);
    };
    for (const bool auxiliaire : {false, true}) {
        Journal->Textes.clear();
        const auto v = Verificateur(auxiliaire);
        v->SetActif(true);
        TPtr<IErreur> e;
        GTicks += 5000;
        v->Verifier(e, nullptr);
        EXPECT_TRUE(Journal->Textes.isEmpty()) << "no change yet";
        changer();
        v->Verifier(e, nullptr);
        ASSERT_EQ(Journal->Textes.size(), 1) << auxiliaire;
        EXPECT_EQ(Journal->Textes[0].contains(u"Domaines fréquences incompatibles"_s), auxiliaire);
        // Two changes 500 ms apart: one run, 2000 ms after the previous one.
        for (const uint32_t pas : {500u, 500u, 999u, 1u}) {
            if (pas == 500u) changer();
            GTicks += pas;
            v->Verifier(e, nullptr);
        }
        EXPECT_EQ(Journal->Textes.size(), 2);
        EXPECT_FALSE(v->Modifiee());
        // A key press gives the run up: nothing journalled, the mark kept.
        changer();
        DefinirTestEntreeUtilisateur([] { return true; });
        GTicks += 2000;
        v->Verifier(e, nullptr);
        EXPECT_EQ(Journal->Textes.size(), 2);
        EXPECT_TRUE(v->Modifiee());
        DefinirTestEntreeUtilisateur({});
        GTicks += 2000;
        v->Verifier(e, nullptr);
        EXPECT_EQ(Journal->Textes.size(), 3);
        EXPECT_FALSE(v->Modifiee());
    }
}

// Pending input that ends the references pass does not end the run: its business pass
// starts (the first frequency check runs and reports), and the run, interrupted by its own
// input test, is not journalled.
TEST_F(VerificateurBaseVuz, ReferencesInterrompuesMetiersLances) {
    FrequencesSaines();
    Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, DomainePlein);
    const auto v = Verificateur(true);
    DefinirTestEntreeUtilisateur([] { return true; });
    const auto options = Creer<TImplOptionsVerification>(KFlagsVeilleBaseAuxiliaire);
    TPtr<IErreur> e;
    v->Verifier(e, options.get());
    const QString texte = TexteErreur(e);
    EXPECT_TRUE(texte.contains(u"Domaines fréquences incompatibles"_s)) << texte.toStdString();
    EXPECT_FALSE(texte.contains(u"Cycles à la fois QZ1 et QZ2"_s)) << texte.toStdString();
    EXPECT_TRUE(Journal->Textes.isEmpty());
}

// The end-of-reading run: with the switch, flags 72 (73 with Ctrl held, which corrects),
// titled for the reading's messages; without it, nothing, and the displayed base's verifier
// inactive with default switches.
TEST_F(VerificateurBaseVuz, FinDeLecture) {
    FrequencesSaines();
    Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, DomainePlein);
    {
        const auto v = Verificateur();
        EXPECT_FALSE(v->GetActif());
        TPtr<IErreur> e;
        v->VerifierFinLecture(e);
        EXPECT_FALSE(e);
    }
    OptionsLibrairies.netbase.verificationpostlecture = true;
    OptionsLibrairies.netbase.affichageTrace = true;
    const auto v = Verificateur();
    EXPECT_TRUE(v->GetActif());
    EXPECT_FALSE(CreerVerificateurBaseVuz(*Base, false, {}, 1)->GetActif());
    EXPECT_FALSE(Verificateur(true)->GetActif());
    const TypeDomaine verrou = TypeDomaine::FromArray({5, 6});
    Base->ParametresConfiguration->SetDomaineVerrouCycles(verrou);
    TPtr<IErreur> e;
    v->VerifierFinLecture(e);
    QString texte = TexteErreur(e);
    EXPECT_TRUE(texte.startsWith(
        u"---------------------------------------\r\nERREURS VERIFICATIONS FIN LECTURE"_s))
        << texte.toStdString();
    EXPECT_TRUE(texte.contains(u"Domaines fréquences incompatibles"_s));
    EXPECT_FALSE(texte.contains(u"Correction des domaines"_s));
    DefinirTestToucheControle([] { return true; });
    v->VerifierFinLecture(e);
    EXPECT_TRUE(TexteErreur(e).contains(u"Correction des domaines fréquences"_s));
    EXPECT_EQ(Base->ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ1) *
                  Base->ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ2),
              TypeDomaine());
    // The locked cycles were emptied for the correction and put back.
    ASSERT_FALSE(Configuration->Verrous.isEmpty());
    EXPECT_EQ(Configuration->Verrous.first(), TypeDomaine());
    EXPECT_EQ(Base->ParametresConfiguration->GetDomaineVerrouCycles(), verrou);
}

} // namespace
