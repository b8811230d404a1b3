/*
 * Runs the homework-book checkers on a small school base and pins down both what they report and
 * what they correct. Fake services take the place of the real ones: they write to the same tables
 * as the checkers read and note their calls in one shared list, so the tests can check which
 * operations ran and in what order. Most scenarios build rows, run a reporting pass that must
 * change nothing, then a correcting pass, and finish with another reporting pass whose text must
 * be empty. The services have to be registered in the base before a correcting pass, otherwise the
 * correction reports a missing service and leaves the rows alone.
 */
#include "verify/cahierdetextes/VerificateursCahierDeTexte.h"

#include "school/requetes/CoursEssai.h"
#include "verify/VerificationEssai.h"

#include "verify/contrats/ServicesCahierDeTexteVerifies.h"

#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/cahierdetextes/ContenuDeCours.h"
#include "school/cahierdetextes/DetachementCDT.h"
#include "school/cahierdetextes/DossierProgression.h"
#include "school/cahierdetextes/Progression.h"
#include "school/cahierdetextes/RelationCahierDeTexteElement.h"
#include "school/cahierdetextes/RelationDossierProgressionElement.h"
#include "school/cahierdetextes/VisaCahierDeTexte.h"
#include "school/classes/Niveau.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/Professeur.h"

#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The homework-book services on the tables, each call noted; with Refuser every call raises.
class TFauxServicesCahier : public TObjetInterfacable,
                            public IServiceCahierDeTexteVerifie,
                            public IServiceContenuDeCoursVerifie {
    TAV_INTERFACES(TFauxServicesCahier, TObjetInterfacable, IServiceCahierDeTexteVerifie,
                   IServiceContenuDeCoursVerifie)
public:
    TFauxServicesCahier(TBaseViVur &ABase, uint32_t ADetachement)
        : TObjetInterfacable(true), FBase(ABase), FDetachement(ADetachement) {}
    // Filled by this object and by the element fakes alike, and not cleared between passes, so an
    // expected list covers everything since Installer.
    QStringList Appels;
    // Tests switch this between two passes on the same rows, to see a refused correction first and
    // then a successful one.
    bool Refuser = false;

    void Modifier(uint32_t ANumero, const TypeCahierDeTexte &ACahier) override {
        // Noting comes before writing: when Noter raises, the table is still untouched, which is
        // what the refusal tests count on.
        Noter(u"Modifier %1"_s.arg(ANumero));
        FBase.XiCahierDeTexte->Modifier(ANumero, ACahier);
    }
    void RattacherAuCours(uint32_t ANumero, uint32_t ACours, bool, bool) override {
        Noter(u"Rattacher %1 %2"_s.arg(ANumero).arg(ACours));
        // The existing row is read, two fields are changed and the whole row is written back, so
        // the entry keeps its other values. The detachment goes to 0 because an entry may not
        // carry both a course and a detachment.
        TypeCahierDeTexte c = FBase.XiCahierDeTexte->GetExistant(ANumero);
        c.NumeroCours = ACours;
        c.NumeroDetachementCDT = 0;
        FBase.XiCahierDeTexte->Modifier(ANumero, c);
    }
    void DetacherCDTsDuCours(uint32_t ACours, const TypeDomaine &ADomaine,
                             const TCardinalDynArray &) override {
        Noter(u"Detacher %1"_s.arg(ACours));
        // The domain limits the change to the entries of the chosen weeks; other entries of the
        // course stay attached. With weeks 1 to 10 and an entry in week 12, a domain holding 12
        // moves that entry to FDetachement and sets its course to 0.
        for (const uint32_t n :
             FBase.XiCahierDeTexte->NumerosDuCoursDansDomaine(ACours, ADomaine)) {
            TypeCahierDeTexte c = FBase.XiCahierDeTexte->GetExistant(n);
            c.NumeroCours = 0;
            c.NumeroDetachementCDT = FDetachement;
            FBase.XiCahierDeTexte->Modifier(n, c);
        }
    }
    void Supprimer(const TCardinalDynArray &ANumeros, bool) override {
        // Only the first number is noted although the whole list is deleted. value(0) gives 0 on
        // an empty list instead of failing.
        Noter(u"SupprimerCDT %1"_s.arg(ANumeros.value(0)));
        FBase.XiCahierDeTexte->SupprimerNumeros(ANumeros);
    }
    void SupprimerTableau(const TCardinalDynArray &ANumeros, bool,
                          TypeOptionOperationTableau) override {
        // The size is noted rather than the numbers, so "SupprimerContenus 2" proves that two rows
        // went in a single call.
        Noter(u"SupprimerContenus %1"_s.arg(ANumeros.size()));
        FBase.XiContenuDeCours->SupprimerNumeros(ANumeros);
    }
    void Noter(const QString &AAppel) {
        // Raising before the append means a refused call leaves no trace in Appels. The checkers'
        // reports are then searched for this text.
        if (Refuser) throw Exception(u"Cahier verrouillé"_s);
        Appels.append(AAppel);
    }

private:
    TBaseViVur &FBase;
    uint32_t FDetachement;
};

// An element service on its table (the two share their operation's name), noting its calls
// with the others'.
template <class I> class TFauxElements : public TObjetInterfacable, public I {
    TAV_INTERFACES(TFauxElements, TObjetInterfacable, I)
public:
    TFauxElements(TCustomXi &ATable, const QString &ANom, TFauxServicesCahier &ANotes)
        : TObjetInterfacable(true), FTable(ATable), FNom(ANom), FNotes(ANotes) {}
    // One override serves both interfaces, because each declares the same operation on one number.
    // FNom is what tells the two apart in the shared list.
    void Supprimer(uint32_t ANumero) override {
        FNotes.Noter(FNom + u" %1"_s.arg(ANumero));
        FTable.SupprimerNumeros(TCardinalDynArray{ANumero});
    }

private:
    // Held by reference like FNotes, so the base and the notes object must live at least as long
    // as this one.
    TCustomXi &FTable;
    QString FNom;
    TFauxServicesCahier &FNotes;
};
using TFauxElementsCDT = TFauxElements<IServiceRelationCahierDeTexteElementVerifie>;
using TFauxElementsDossier = TFauxElements<IServiceRelationDossierProgressionElementVerifie>;

// Members are initialised in the order they are declared, and the lambdas rely on it: Maths needs
// Base, and Detachement needs both. Moving Base lower would make them read an object that does not
// exist yet.
struct CahierDeTexteVerifie : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    uint32_t Maths = [this] {
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Code = m.Libelle = u"MATHS"_s;
        return Base->XiMatiere->Creer(m);
    }();
    // The detachment belongs to the MATHS subject and is the one the fake service gives to the
    // entries it detaches.
    uint32_t Detachement = [this] {
        TypeDetachementCDT d = Base->XiDetachementCDT->Defaut();
        d.NumeroMatiere = Maths;
        return Base->XiDetachementCDT->Creer(d);
    }();
    TPtr<TFauxServicesCahier> Services;
    TPtr<TFauxElementsCDT> ElementsCDT;
    TPtr<TFauxElementsDossier> ElementsDossier;

    // Called by each test rather than from SetUp, so that one test can run with no service
    // registered.
    void Installer() {
        // Services must come first: both element fakes below keep a reference to it for their
        // notes.
        Services = Creer<TFauxServicesCahier>(*Base, Detachement);
        ElementsCDT = Creer<TFauxElementsCDT>(*Base->XiRelationCahierDeTexteElement,
                                              u"SupprimerElementCDT"_s, *Services);
        ElementsDossier = Creer<TFauxElementsDossier>(*Base->XiRelationDossierProgressionElement,
                                                      u"SupprimerElementDossier"_s, *Services);
        auto &x = Base->DictionnaireExtensions();
        // The same object is registered twice, once under each interface identifier. The cast
        // chooses which of its interface bases is handed over, so the pointer stored matches the
        // identifier it is stored under.
        x.AjouterExtension(
            IServiceCahierDeTexteVerifie::IID,
            TPtr<IInterface>(static_cast<IServiceCahierDeTexteVerifie *>(Services.get())));
        x.AjouterExtension(
            IServiceContenuDeCoursVerifie::IID,
            TPtr<IInterface>(static_cast<IServiceContenuDeCoursVerifie *>(Services.get())));
        x.AjouterExtension(
            IServiceRelationCahierDeTexteElementVerifie::IID,
            TPtr<IInterface>(
                static_cast<IServiceRelationCahierDeTexteElementVerifie *>(ElementsCDT.get())));
        x.AjouterExtension(
            IServiceRelationDossierProgressionElementVerifie::IID,
            TPtr<IInterface>(static_cast<IServiceRelationDossierProgressionElementVerifie *>(
                ElementsDossier.get())));
    }
    // A normal course of weeks 1 to 10 in the state given.
    uint32_t Cours(TypeEtatCours AEtat = Pose) {
        return CreerCours(*Base, Semaines(1, 10), [&](TypeCours &c) {
            c.Etat = AEtat;
            // The place is set whatever the state, so a course to be placed differs from a placed
            // one by its state alone.
            c.Place = 3;
            c.DomaineCours = Semaines(1, 10);
        });
    }
    // A detachment of 0 means none. Passing a course and a detachment together builds the
    // contradictory entry that the checker must repair.
    uint32_t Entree(uint32_t ACours, int32_t ACycle, uint32_t ADetachement = 0) {
        TypeCahierDeTexte c = Base->XiCahierDeTexte->Defaut();
        c.NumeroCours = ACours;
        c.NumeroCycle = ACycle;
        c.NumeroDetachementCDT = ADetachement;
        return Base->XiCahierDeTexte->Creer(c);
    }
    // Returns the report as text; an empty string means that nothing was found.
    QString VerifierEntrees(bool ACorriger) {
        return VerifierTable<TVerificateurCahierDeTexte>(*Base, Base->XiCahierDeTexte, ACorriger);
    }
};

// The course runs over weeks 1 to 10 with week 4 cancelled. The entry of week 3 falls on a lesson
// that is held, so it keeps the course and loses the detachment; the entry of week 4 loses the
// course and keeps the detachment.
TEST_F(CahierDeTexteVerifie, UneEntreeSurCoursEtDetachementGardeLeCoursSeulementSilEstTenu) {
    Installer();
    const uint32_t cours = Cours();
    AnnulerCours(*Base, cours, cacManuelle, Semaines(4, 4));
    const uint32_t tenue = Entree(cours, 3, Detachement);
    const uint32_t annulee = Entree(cours, 4, Detachement);

    const QString test = VerifierEntrees(false);
    EXPECT_TRUE(test.contains(u"Le cahier de texte (%1) est invalide. Il ne peut pas y avoir un "
                              u"numero de cours (%2) & un numero de détachement (%3)."_s.arg(tenue)
                                  .arg(cours)
                                  .arg(Detachement)))
        << test.toStdString();
    EXPECT_TRUE(test.contains(u"Le cahier de texte (%1) est invalide"_s.arg(annulee)));
    // A reporting pass must not reach the services, or the correcting pass below would start from
    // rows already changed.
    EXPECT_TRUE(Services->Appels.isEmpty());

    VerifierEntrees(true);
    // The comparison is exact, order included. It also shows that the entry of week 4 is not
    // detached a second time: once its course is 0 there is no cancelled lesson left to object to.
    EXPECT_EQ(Services->Appels, (QStringList{u"Rattacher %1 %2"_s.arg(tenue).arg(cours),
                                             u"Modifier %1"_s.arg(annulee)}));
    EXPECT_EQ(Base->XiCahierDeTexte->GetNumeroCours(tenue), cours);
    EXPECT_EQ(Base->XiCahierDeTexte->GetNumeroDetachementCDT(tenue), 0u);
    EXPECT_EQ(Base->XiCahierDeTexte->GetNumeroCours(annulee), 0u);
    EXPECT_EQ(Base->XiCahierDeTexte->GetNumeroDetachementCDT(annulee), Detachement);
    const QString apres = VerifierEntrees(false);
    EXPECT_TRUE(apres.isEmpty()) << apres.toStdString();
}

TEST_F(CahierDeTexteVerifie, SeuleUneEntreeDUnCoursPlaceHorsDeSesSemainesEstDetachee) {
    Installer();
    struct TCas {
        const char *Nom;
        TypeEtatCours Etat;
        int32_t Cycle;
        bool Signalee;
    };
    // Weeks 12 and 6 are both without a lesson, the first being outside 1 to 10 and the second
    // cancelled. Week 12 is accepted for the last two cases because their courses are not placed,
    // so the state decides there and not the week.
    const TCas cas[] = {
        {"posé hors semaines", Pose, 12, true}, {"imposé annulé", Impose, 6, true},
        {"posé tenu", Pose, 5, false},          {"à poser", APoser, 12, false},
        {"en échec", EnEchec, 12, false},
    };
    for (const TCas &c : cas) {
        const uint32_t cours = Cours(c.Etat);
        // Week 6 is cancelled in every case, but only the second case has its entry there.
        AnnulerCours(*Base, cours, cacManuelle, Semaines(6, 6));
        const uint32_t e = Entree(cours, c.Cycle);
        const QString attendu = u"Le cahier de texte (%1) est \"posé\" sur un cours invisible "
                                u"(N° %2 - Semaine %3)"_s.arg(e)
                                    .arg(cours)
                                    .arg(c.Cycle);
        EXPECT_EQ(VerifierEntrees(false).contains(attendu), c.Signalee) << c.Nom;
        VerifierEntrees(true);
        // The entry was created without a detachment, so finding Detachement on it afterwards
        // proves that the correction put it there. Entries not reported must keep their course and
        // still have none.
        EXPECT_EQ(Base->XiCahierDeTexte->GetNumeroCours(e), c.Signalee ? 0u : cours) << c.Nom;
        EXPECT_EQ(Base->XiCahierDeTexte->GetNumeroDetachementCDT(e), c.Signalee ? Detachement : 0u)
            << c.Nom;
        // Rows of earlier cases stay in the table, so each case has to leave the whole table clean
        // for the next one.
        EXPECT_TRUE(VerifierEntrees(false).isEmpty()) << c.Nom;
    }

    // Changed only after the loop, whose expected texts say "Semaine". With this setting the
    // message says "Cycle" for the same kind of fault, here week 11 of a course ending at week 10.
    Base->ParametresGrille->SetGrillesTavEnCycle(TMG_CycleAvecferies);
    const uint32_t cours = Cours();
    const uint32_t e = Entree(cours, 11);
    EXPECT_TRUE(VerifierEntrees(false).contains(
        u"(%1) est \"posé\" sur un cours invisible (N° %2 - Cycle 11)"_s.arg(e).arg(cours)));
}

// Installer is deliberately not called. The correcting pass must then name the absent service and
// leave the entry with both its course and its detachment.
TEST_F(CahierDeTexteVerifie, SansServiceLaCorrectionNeChangeRien) {
    const uint32_t cours = Cours();
    const uint32_t e = Entree(cours, 3, Detachement);
    const QString texte = VerifierEntrees(true);
    EXPECT_TRUE(texte.contains(u"Service IServiceCahierDeTexte absent"_s)) << texte.toStdString();
    EXPECT_EQ(Base->XiCahierDeTexte->GetNumeroCours(e), cours);
    EXPECT_EQ(Base->XiCahierDeTexte->GetNumeroDetachementCDT(e), Detachement);
}

// The base fixture is fully built before these members, so they can use Base, Maths and Cours() in
// their initialisers.
struct ContenusDeCours : CahierDeTexteVerifie {
    uint32_t Cours1 = Cours();
    uint32_t Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"PIC"_s, u"Ana"_s));
    uint32_t Progression = Base->XiProgression->Creer(TypeProgression{
        0, u"Algèbre"_s, Base->XiNiveau->GetNumeroNiveauPredefini(1), Maths, {}, false, false});

    // A new content is unused until ElementCDT or ElementDossier links it to something.
    uint32_t Contenu(const QString &ATitre) {
        TypeContenuDeCours c{0, 0, ATitre, u"Leçon"_s};
        return Base->XiContenuDeCours->Creer(c);
    }
    uint32_t ElementCDT(uint32_t AEntree, uint32_t AContenu) {
        return Base->XiRelationCahierDeTexteElement->Creer(
            TypeRelationCahierDeTexteElement{0, AEntree, tGECDT_ContenuDeCours, AContenu, 1, 0});
    }
    // Each call adds another folder to the same progression with the same title, so two folders
    // differ by their number only.
    uint32_t Dossier() {
        return Base->XiDossierProgression->Creer(
            TypeDossierProgression{0, Progression, u"Chapitre"_s, 1});
    }
    // Returns the number of the link, not of the folder. Expected messages quote folder numbers,
    // while expected calls quote link numbers.
    uint32_t ElementDossier(uint32_t ADossier, uint32_t AContenu) {
        return Base->XiRelationDossierProgressionElement->Creer(
            TypeRelationDossierProgressionElement{0, ADossier, tGECDT_ContenuDeCours, AContenu, 1,
                                                  false, Prof});
    }
    QString VerifierContenus(bool ACorriger) {
        return VerifierTable<TVerificateurContenuDeCours>(*Base, Base->XiContenuDeCours, ACorriger);
    }
};

// Four contents are created: one used by an entry, one by a folder and two by nothing. A single
// use of either kind is enough to keep a content.
TEST_F(ContenusDeCours, LesContenusQueRienNUtiliseSontSupprimesEnUnAppel) {
    Installer();
    const uint32_t parEntree = Contenu(u"Fractions"_s);
    ElementCDT(Entree(Cours1, 2), parEntree);
    const uint32_t parDossier = Contenu(u"Équations"_s);
    ElementDossier(Dossier(), parDossier);
    const uint32_t seul1 = Contenu(u"Cercles"_s);
    const uint32_t seul2 = Contenu(u"Angles"_s);

    const QString test = VerifierContenus(false);
    EXPECT_TRUE(test.contains(u"Les TContenuDeCours  %1 %2 ne sont pas référencés dans "
                              u"TRelationCahierDeTexteElement ni dans "
                              u"TRelationDossierProgressionElement"_s.arg(seul1)
                                  .arg(seul2)))
        << test.toStdString();
    EXPECT_EQ(Base->XiContenuDeCours->NombreArticles(), 4);

    Services->Refuser = true;
    // The service's refusal must end up in the report instead of escaping the pass, and all four
    // contents must remain.
    EXPECT_TRUE(VerifierContenus(true).contains(u"Cahier verrouillé"_s));
    EXPECT_EQ(Base->XiContenuDeCours->NombreArticles(), 4);

    Services->Refuser = false;
    EXPECT_TRUE(VerifierContenus(true).contains(u"Les TContenuDeCours ont été supprimés"_s));
    // One call only: the refused attempt was never noted, and both unused contents went together.
    EXPECT_EQ(Services->Appels, QStringList{u"SupprimerContenus 2"_s});
    EXPECT_TRUE(Base->XiContenuDeCours->Existe(parEntree));
    EXPECT_TRUE(Base->XiContenuDeCours->Existe(parDossier));
    EXPECT_TRUE(VerifierContenus(false).isEmpty());
}

// The first entry's link is kept and the content's other links are removed, the folder's included,
// although that folder is the only one. An entry left with no element goes too, as e2 does; e3
// survives through its second content.
TEST_F(ContenusDeCours, UnContenuPartageGardeSonPremierElement) {
    Installer();
    const uint32_t partage = Contenu(u"Fractions"_s);
    const uint32_t autre = Contenu(u"Équations"_s);
    const uint32_t e1 = Entree(Cours1, 1);
    const uint32_t e2 = Entree(Cours1, 2);
    const uint32_t e3 = Entree(Cours1, 3);
    const uint32_t d = Dossier();
    const uint32_t garde = ElementCDT(e1, partage);
    const uint32_t r2 = ElementCDT(e2, partage);
    const uint32_t r3 = ElementCDT(e3, partage);
    ElementCDT(e3, autre); // e3 keeps another element, so it stays
    const uint32_t rd = ElementDossier(d, partage);

    const QString test = VerifierContenus(false);
    EXPECT_TRUE(test.contains(u"Le contenu de cours est relié à 3 CDTs (%1, %2, %3)\r\nLe "
                              u"contenu de cours est relié à 1 Dossiers Progression (%4)"_s.arg(e1)
                                  .arg(e2)
                                  .arg(e3)
                                  .arg(d)))
        << test.toStdString();

    VerifierContenus(true);
    // Each link is deleted before its entry, and the entries are dealt with before the folders.
    EXPECT_EQ(Services->Appels,
              (QStringList{u"SupprimerElementCDT %1"_s.arg(r2), u"SupprimerCDT %1"_s.arg(e2),
                           u"SupprimerElementCDT %1"_s.arg(r3),
                           u"SupprimerElementDossier %1"_s.arg(rd)}));
    EXPECT_TRUE(Base->XiRelationCahierDeTexteElement->Existe(garde));
    EXPECT_TRUE(Base->XiCahierDeTexte->Existe(e1));
    EXPECT_FALSE(Base->XiCahierDeTexte->Existe(e2));
    EXPECT_TRUE(Base->XiCahierDeTexte->Existe(e3));
    EXPECT_TRUE(VerifierContenus(false).isEmpty());
}

// With no entry involved, the first folder's link is the one kept.
TEST_F(ContenusDeCours, UnContenuDeDeuxDossiersGardeLePremier) {
    Installer();
    const uint32_t c = Contenu(u"Fractions"_s);
    const uint32_t d1 = Dossier();
    const uint32_t d2 = Dossier();
    const uint32_t garde = ElementDossier(d1, c);
    const uint32_t perdu = ElementDossier(d2, c);
    EXPECT_TRUE(VerifierContenus(false).contains(
        u"\r\nLe contenu de cours est relié à 2 Dossiers Progression (%1, %2)"_s.arg(d1).arg(d2)));
    // The entry part of the message must be missing altogether, not shown with a count of 0.
    EXPECT_FALSE(VerifierContenus(false).contains(u"CDTs"_s));

    Services->Refuser = true;
    EXPECT_TRUE(VerifierContenus(true).contains(u"Relation DossierProgression ContenuDeCours"_s));
    // The refused deletion must leave the second link in place, so that the next pass still has it
    // to correct.
    EXPECT_TRUE(Base->XiRelationDossierProgressionElement->Existe(perdu));

    Services->Refuser = false;
    VerifierContenus(true);
    EXPECT_EQ(Services->Appels, QStringList{u"SupprimerElementDossier %1"_s.arg(perdu)});
    EXPECT_TRUE(Base->XiRelationDossierProgressionElement->Existe(garde));
    EXPECT_TRUE(VerifierContenus(false).isEmpty());
}

TEST(VerificateursCahierDeTexte, ChaqueCorrecteurTrouveSonChamp) {
    // This test builds its own base and needs no services or rows, since it only compares two
    // counts for each table. The name is printed on failure to show which table is at fault.
    const TPtr<TBaseEcoleEssai> b = CreerBaseEcoleEssai();
    const TCasCorrecteurs cas[] = {
        TAV_CAS_CORRECTEURS(b, CahierDeTexte, 2),
        TAV_CAS_CORRECTEURS(b, ContenuDeCours, 1),
        TAV_CAS_CORRECTEURS(b, VisaCahierDeTexte, 2),
    };
    for (const TCasCorrecteurs &c : cas) EXPECT_EQ(c.Retenus, c.Declares) << c.Nom;
}

} // namespace
