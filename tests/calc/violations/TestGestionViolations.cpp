#include "calc/violations/ViolationsEssai.h"

#include "school/professeurs/RelationViolationCours.h"
#include "school/professeurs/Violation.h"

#include "calc/FauxServicesCours.h"
#include "calc/contraintes/Assouplissement.h"
#include "calc/contrats/NotifieurTraitementLong.h"
#include "calc/traces/TracesCalculateur.h"
#include "core/options/OptionsLibrairies.h"
#include "core/services/InvocateurMultiple.h"
#include "data/transactions/TransactionBase.h"
#include "school/parametres/ParametresCalculateur.h"

#include <QTextStream>

using namespace Qt::StringLiterals;

// Placing a third course on the day records one violation of the teacher with one
// relation per course that holds a day; taking it off again removes both.
TEST_F(TViolationsEssai, PoseEtDeposeDUneViolation) {
    Poser(Evalue, 42, Aucune());
    ASSERT_EQ(NbViolations(), 1);
    const TypeViolation v = Violation();
    EXPECT_EQ(v.FIdentite.FDiagnostic, DiagMaximumHoraireRessourceJourneeAB);
    EXPECT_EQ(v.FIdentite.FGenreRessource, GProf);
    EXPECT_EQ(v.FIdentite.FNumeroRessource, Professeur);
    // The weeks of the representative cycles.
    EXPECT_EQ(v.FDomaineViole, Semaines(1, 2));
    std::set<uint32_t> attendus(Cousins.begin(), Cousins.end());
    attendus.insert(Evalue);
    EXPECT_EQ(CoursEnRelation(), attendus);
    EXPECT_EQ(NbRelations(), int32_t(attendus.size()));
    EXPECT_EQ(v.FNbComplicesCycles[1], int32_t(attendus.size()));
    Deposer(Evalue);
    EXPECT_EQ(NbViolations(), 0);
    EXPECT_EQ(NbRelations(), 0);
}

// With the management off no update writes anything; with it on, the rows are written inside
// the caller's transaction and a rollback takes them away with the placement.
TEST_F(TViolationsEssai, InactiveEtRetourArriere) {
    Base->ParametresCalculateur->SetViolationsActives(false);
    Poser(Evalue, 42, Aucune());
    Deposer(Evalue);
    EXPECT_EQ(Service->Ecritures, 0);
    EXPECT_EQ(NbViolations(), 0);

    Base->ParametresCalculateur->SetViolationsActives(true);
    const TPtr<ITransactionBase> tr = Base->DebuterTransaction(false);
    TypeCours c = Base->XiCours->GetExistant(Evalue);
    c.Place = 42;
    c.Etat = Pose;
    c.DomaineCours = c.DomainePotentiel;
    Base->XiCours->Modifier(Evalue, c);
    TValeursPlacesAssouplies v(*Base);
    Gestion->MajViolationsCoursNumero(Evalue, c.DomaineCours, v, Aucune(), cModeManuel, false);
    EXPECT_EQ(NbViolations(), 1);
    EXPECT_EQ(NbRelations(), 3);
    tr->Rollback();
    EXPECT_EQ(NbViolations(), 0);
    EXPECT_EQ(NbRelations(), 0);
}

// A move within the day keeps one violation; the check after poses, moves and removals finds
// nothing, also with a rebuild, which leaves the same rows; a row damaged by hand is reported
// by its number.
TEST_F(TViolationsEssai, CoherenceApresPosesEtDeposes) {
    Poser(Evalue, 42, Aucune());
    Poser(Evalue, 43, 42);
    EXPECT_EQ(NbViolations(), 1);
    EXPECT_EQ(NbRelations(), 3);
    Deposer(Evalue);
    Poser(Evalue, 42, Aucune());
    EXPECT_TRUE(Gestion->VerifierCoherenceXis(false, false))
        << Gestion->Incoherences().join(u'\n').toStdString();
    EXPECT_TRUE(Gestion->VerifierCoherenceXis(true, false))
        << Gestion->Incoherences().join(u'\n').toStdString();
    EXPECT_EQ(NbViolations(), 1);
    EXPECT_EQ(NbRelations(), 3);

    const uint32_t n = Base->XiViolation->TousLesNumeros()[0];
    Construire([&] {
        TypeViolation v = Base->XiViolation->GetExistant(n);
        v.FIdentite.FPlage = pvInvalide;
        Base->XiViolation->Modifier(n, v);
    });
    EXPECT_FALSE(Gestion->VerifierCoherenceXis(false, false));
    EXPECT_TRUE(Gestion->Incoherences().contains(
        QString::asprintf("!!! %u : violation plagée pvInvalide", n)))
        << Gestion->Incoherences().join(u'\n').toStdString();
}

// A refused relation leaves its course uncounted, the others recorded; the refusal, swallowed
// for the caller, is what the check reports.
TEST_F(TViolationsEssai, RefusDuServiceSignale) {
    Service->Refuser = QStringLiteral("CreerRelationCoursSurModele");
    Poser(Evalue, 42, Aucune());
    EXPECT_GT(Gestion->EchecsEcriture(), 0);
    EXPECT_EQ(NbRelations(), 0);
    Service->Refuser.clear();
    EXPECT_FALSE(Gestion->VerifierCoherenceXis(false, false));
    EXPECT_TRUE(Gestion->Incoherences().join(u'\n').contains(
        QStringLiteral("écritures refusées par le service de violations")));
}

// After a split every relation of the origin names the copy; after a compaction the fused
// course has none left and its relation to the same violation is merged into the target's.
TEST_F(TViolationsEssai, FractionnementEtCompactage) {
    Poser(Evalue, 42, Aucune());
    uint32_t copie = 0;
    Construire([&] {
        copie = CoursPlace(1, 42, Semaines(1, 4));
        Lier(copie, GProf, Professeur);
        Hebdomadaire(copie);
    });
    Construire([&] {
        Gestion->MajSurFractionnementCours(copie, Evalue, Semaines(1, 4), Assouplissements.get(),
                                           cModeManuel);
    });
    EXPECT_TRUE(Base->XiRelationViolationCours->RelationsDeCours(Evalue).isEmpty());
    ASSERT_EQ(Base->XiRelationViolationCours->RelationsDeCours(copie).size(), 1);
    const uint32_t relation = Base->XiRelationViolationCours->RelationsDeCours(copie)[0];
    EXPECT_EQ(Base->XiRelationViolationCours->GetExistant(relation).FNumeroCoursPere, copie);

    Construire([&] { Gestion->MajSurCompactageCoursNumero(Cousins[0], copie); });
    EXPECT_TRUE(Base->XiRelationViolationCours->RelationsDeCours(copie).isEmpty());
    EXPECT_EQ(Base->XiRelationViolationCours->RelationsDeCours(Cousins[0]).size(), 1);
    EXPECT_EQ(NbRelations(), 2);
}

// The queries over the stored violation: forced without a relaxation by its threshold alone,
// counted with or without the course left out, nothing over no resource.
TEST_F(TViolationsEssai, RequetesSurLesViolations) {
    Poser(Evalue, 42, Aucune());
    ASSERT_EQ(NbViolations(), 1);
    const TypeViolation v = Violation();
    const TypeIdentiteViolation &id = v.FIdentite;
    EXPECT_EQ(Gestion->LaViolationEstForcee(v, nullptr, DomainePlein),
              TypeCauseViolationForcee{vfForceeParSeuil});
    const TAssouplissement *r = Assouplissements->Element(id, v.FDomaineViole);
    ASSERT_NE(r, nullptr);
    Base->ParametresCalculateur->SetMaxContraintesParRessource(0);
    EXPECT_FALSE(
        Gestion->LaViolationEstForcee(v, r, DomainePlein).Contient(vfForceeParNombreDiagnostics));

    const TypeListeGenreRessourceEtNumero aucune;
    const TypeListeGenreRessourceEtNumero liees = Gestion->RessourcesLiees(GProf, Professeur);
    EXPECT_EQ(Gestion->NombreDeViolationsSemblables(id, DomainePlein, 0, aucune), 0);
    EXPECT_TRUE(Gestion->DiagnosticsViolesPourRessource(GProf, Professeur, DomainePlein, 0, aucune)
                    .EstVide());
    EXPECT_EQ(Gestion->NombreDeViolationsSemblables(id, DomainePlein, 0, liees), 1);
    EXPECT_EQ(Gestion->NombreDeViolationsSemblables(id, DomainePlein, Evalue, liees), 0);
    EXPECT_EQ(Gestion->NombreDeViolationsSemblables(id, Semaines(3, 4), 0, liees), 0);
    EXPECT_TRUE(Gestion->DiagnosticsViolesPourRessource(GProf, Professeur, DomainePlein)
                    .Contient(DiagMaximumHoraireRessourceJourneeAB));
    EXPECT_TRUE(Gestion->ViolationSemblableMemesJours(id, DomainePlein));
    EXPECT_EQ(Gestion->NombreDeViolations(*r, false), 1);
}

// Forced violations exist only while the management is on: off, fixing makes none; on, with
// the relaxations switched off as a whole, the stored violation is kept as it is.
TEST_F(TViolationsEssai, ViolationsForcees) {
    Poser(Evalue, 42, Aucune());
    const TypeViolation v = Violation();
    Base->ParametresCalculateur->SetViolationsActives(false);
    Gestion->FixerLesViolationsForcees(*Assouplissements, DomainePlein);
    EXPECT_FALSE(Gestion->AvecViolationsForcees());
    EXPECT_EQ(Gestion->NombreDeViolationsForceesFixees(v.FIdentite, DomainePlein), 0);

    Base->ParametresCalculateur->SetViolationsActives(true);
    Assouplissements->JeuActif = false;
    Gestion->FixerLesViolationsForcees(*Assouplissements, Semaines(1, 1));
    Assouplissements->JeuActif = true;
    ASSERT_TRUE(Gestion->AvecViolationsForcees());
    uint32_t numero = 0;
    const TypeViolationForcee *f = Gestion->ViolationForcee(v.FIdentite, numero);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->FDomaineForce, Semaines(1, 1));
    EXPECT_EQ(Gestion->NombreDeViolationsForceesFixees(v.FIdentite, DomainePlein), 1);
    EXPECT_TRUE(Gestion->StrPointeurViolationForcee(numero).startsWith(u"#1 diag "));
    Gestion->LibererLesViolationsForcees();
    EXPECT_FALSE(Gestion->AvecViolationsForcees());
}

// A refused creation gives no row, and the level-1 trace line of the write says it failed.
TEST_F(TViolationsEssai, RefusDeCreationTrace) {
    const bool actif = OptionsLibrairies.trace.actif;
    TTracesCalculateur &t = *TracesCalculateur();
    QString texte;
    OptionsLibrairies.trace.actif = true;
    t.SetAvecMessageTraceCritique(false);
    t.SetStream(std::make_unique<QTextStream>(&texte));
    t.SetTracesActives(MasqueTrace(tcPoserViolation2));
    Service->Refuser = QStringLiteral("CreerSurModele");
    Poser(Evalue, 42, Aucune());
    t.SetTracesActives(0);
    t.SetStream(nullptr);
    t.SetAvecMessageTraceCritique(true);
    OptionsLibrairies.trace.actif = actif;
    EXPECT_EQ(NbViolations(), 0);
    EXPECT_EQ(NbRelations(), 0);
    EXPECT_TRUE(texte.contains(u"... ptr violation créé ? !!!ECHEC!!!"_s)) << texte.toStdString();
}

// The half-board settings changed: a rebuild is asked of the course service only while a
// rule depends on the lunch window, and never with the management off.
TEST_F(TViolationsEssai, ParametresDemiPension) {
    const TPtr<TFauxServicesCours> services = TFauxServicesCours::Installer(*Base);
    const QString reconstruction =
        QStringLiteral("ActiverViolations %1").arg(uint32_t(cReconstruireViolations));
    struct Cas {
        uint32_t MaxMatin;
        bool Actives;
        bool Reconstruit;
    };
    for (const Cas &cas : {Cas{0, true, false}, Cas{3, true, true}, Cas{3, false, false}}) {
        SCOPED_TRACE(cas.MaxMatin);
        Construire([&] {
            const uint32_t n = Base->XiProfesseur->GetExistant(Professeur).NumeroContraintes;
            TypeContraintesProfesseur c = Base->XiContraintesProfesseur->GetExistant(n);
            c.MaxHeuresMatin = cas.MaxMatin;
            Base->XiContraintesProfesseur->Modifier(n, c);
        });
        Base->ParametresCalculateur->SetViolationsActives(cas.Actives);
        services->Appels.clear();
        MajViolationsSurParametresDemiPension(*Base);
        EXPECT_EQ(services->Appels.contains(reconstruction), cas.Reconstruit);
    }
}

// The base's manager is made after the relaxed values: before them it is refused and the
// manager in place stays; after, it is the one the base answers.
TEST_F(TViolationsEssai, OuvertureApresLesValeursAssouplies) {
    EXPECT_ANY_THROW(OuvrirGestionViolationsDeBase(*Base, nullptr));
    EXPECT_EQ(GestionViolationsDeBase(*Base), Gestion);
    OuvrirContraintesCoursDeBase(*Base, nullptr);
    TGestionViolationsDeBase &g = OuvrirGestionViolationsDeBase(*Base, nullptr);
    Gestion = &g;
    EXPECT_EQ(GestionViolationsDeBase(*Base), &g);
    EXPECT_EQ(GestionViolationsBase(*Base), &g);
    Base->DeEnregistrerObjet(TGestionViolationsBase::ClassType(), true);
    FermerContraintesCoursDeBase(*Base);
}

// A teacher's constraints changed: his placed courses are updated through the course service
// when the base has one, in ascending order, unplaced ones left out; a bare base updates them
// itself, and the breach that no longer holds goes.
TEST_F(TViolationsEssai, MajViolationsDUneRessource) {
    Poser(Evalue, 42, Aucune());
    ASSERT_EQ(NbViolations(), 1);
    uint32_t horsGrille = 0;
    Construire([&] {
        horsGrille = Cours(1, Semaines(1, 4));
        Lier(horsGrille, GProf, Professeur);
        const uint32_t n = Base->XiProfesseur->GetExistant(Professeur).NumeroContraintes;
        TypeContraintesProfesseur c = Base->XiContraintesProfesseur->GetExistant(n);
        c.MaxHeuresParJour = 3;
        Base->XiContraintesProfesseur->Modifier(n, c);
    });
    {
        const TPtr<TFauxServicesCours> services = TFauxServicesCours::Installer(*Base);
        Construire([&] {
            Gestion->MajViolationsRessource(GProf, Professeur, Semaines(1, 4), cModeManuel);
        });
        std::vector<uint32_t> attendus{Evalue, Cousins[0], Cousins[1]};
        std::sort(attendus.begin(), attendus.end());
        EXPECT_EQ(services->CoursMisAJour, attendus);
        EXPECT_EQ(NbViolations(), 1);
        Base->DictionnaireExtensions().SupprimerExtension(IServiceCours::IID);
    }
    Construire(
        [&] { Gestion->MajViolationsRessource(GProf, Professeur, Semaines(1, 4), cModeManuel); });
    EXPECT_EQ(NbViolations(), 0);
}

namespace {

// What the base's long-treatment listeners are told, a line each.
class TEcouteTraitementLong : public TObjetInterfacable, public INotifieurCSTraitementLong {
    TAV_INTERFACES(TEcouteTraitementLong, TObjetInterfacable, INotifieurCSTraitementLong)
public:
    TEcouteTraitementLong() : TObjetInterfacable(true) {}
    void DebutTraitementLong(QString AMsg) override { Lignes.append(u"début "_s + AMsg); }
    void FinTraitementLong() override { Lignes.append(u"fin"_s); }
    QStringList Lignes;
};

} // namespace

// A rebuild and a check each announce their long treatment and its end; the check with a
// rebuild holds the rebuild's inside its own.
TEST_F(TViolationsEssai, TraitementsLongsAnnonces) {
    const TPtr<TEcouteTraitementLong> ecoute = Creer<TEcouteTraitementLong>();
    GetInvocateur<INotifieurCSTraitementLong>(*Base->Stockage()->GetGestionnaireInvocateurs())
        ->Abonner(TPtr<IInterface>(ecoute->CommeInterface()));
    Poser(Evalue, 42, Aucune());
    Gestion->ReconstruireXis();
    EXPECT_EQ(ecoute->Lignes,
              QStringList({u"début Reconstruction des assouplissements"_s, u"fin"_s}));
    ecoute->Lignes.clear();
    EXPECT_TRUE(Gestion->VerifierCoherenceXis(true, false));
    EXPECT_EQ(ecoute->Lignes,
              QStringList({u"début Vérification des violations"_s,
                           u"début Reconstruction des assouplissements"_s, u"fin"_s, u"fin"_s}));
}

// After a base is read: rows found while the management is off switch it on and are made
// again; without rows nothing changes; with traces on, the first instance of a base with the
// management on is checked.
TEST_F(TViolationsEssai, ApresChargementDeLaBase) {
    Poser(Evalue, 42, Aucune());
    ASSERT_EQ(NbViolations(), 1);
    Base->ParametresCalculateur->SetViolationsActives(false);
    ApresChargementBase(*Base);
    EXPECT_TRUE(Base->ParametresCalculateur->GetViolationsActives());
    EXPECT_EQ(NbViolations(), 1);
    EXPECT_TRUE(Gestion->VerifierCoherenceXis(false, false));

    Gestion->Activer(false);
    ASSERT_EQ(NbViolations(), 0);
    ApresChargementBase(*Base);
    EXPECT_FALSE(Base->ParametresCalculateur->GetViolationsActives());

    Gestion->Activer(true);
    const TPtr<TEcouteTraitementLong> ecoute = Creer<TEcouteTraitementLong>();
    GetInvocateur<INotifieurCSTraitementLong>(*Base->Stockage()->GetGestionnaireInvocateurs())
        ->Abonner(TPtr<IInterface>(ecoute->CommeInterface()));
    const bool actif = OptionsLibrairies.trace.actif;
    QString texte;
    TracesCalculateur()->SetStream(std::make_unique<QTextStream>(&texte));
    ApresChargementBase(*Base);
    EXPECT_TRUE(ecoute->Lignes.isEmpty());
    OptionsLibrairies.trace.actif = true;
    ApresChargementBase(*Base);
    OptionsLibrairies.trace.actif = actif;
    TracesCalculateur()->SetStream(nullptr);
    EXPECT_EQ(ecoute->Lignes, QStringList({u"début Vérification des violations"_s, u"fin"_s}));
}
