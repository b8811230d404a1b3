#include "services/substituts/EssaiCreationSubstitut.h"

#include "services/contrats/ServicesAutourDesFeries.h"
#include "services/cours/APICoursHistorique.h"
#include "services/cours/ServiceCoursDirect.h"
#include "services/socle/ServiceBase.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/cours/Cours.h"
#include "school/cours/MemoCours.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/cours/OrigineCreationMotifAbsenceRessource.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/requetes/RequetesPlaces.h"

#include "data/base/BaseXi.h"
#include "data/base/ServicesBase.h"

#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

namespace {

struct AnnulationCours : TEssaiCreationSubstitut {
    TypeDomaine Annule;
    TCardinalDynArray Crees;

    void Annuler(uint32_t ACours, TypeDomaine ADomaine, TypeCauseAnnulationCours ACause,
                 uint32_t ANumero = 0, TypeOptionsAnnulationCours AOptions = {}) {
        Service->AnnulerCours(ACours, ADomaine, ACause, ANumero, AOptions, Annule, Crees);
    }
    TypeDomaine AnnuleesPour(uint32_t ACours, TypeCauseAnnulationCours ACause,
                             uint32_t ANumero = 0) const {
        return Base->XiAnnulationCours->DomaineAnnulation(ACours, ACause, ANumero);
    }
};

// A normal or history course gets a row over the weeks asked, locked ones left out unless
// forced, less those already cancelled for the same cause and number; nothing at all when no
// week is left, not even a check of the course.
TEST_F(AnnulationCours, CoursNormalEtHistorique) {
    Base->ParametresConfiguration->SetDomaineVerrouCycles(Cycles({3}));
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t historique = Placer(EnseignementHistorique, 2, Toutes);
    const struct {
        uint32_t Cours;
        TypeDomaine Domaine;
        TypeOptionsAnnulationCours Options;
        TypeDomaine AnnuleAttendu;
        TypeDomaine RangeeAttendue;
    } cas[] = {
        {normal, Cycles({3}), {}, {}, {}},
        {normal, Cycles({2, 3, 4}), {}, Cycles({2, 4}), Cycles({2, 4})},
        {normal, Cycles({2, 4}), {}, {}, Cycles({2, 4})},
        {normal, Cycles({3, 4}), {cForcerCyclesVerrouillees}, Cycles({3}), Cycles({2, 3, 4})},
        {historique, Cycles({5}), {}, Cycles({5}), Cycles({5})},
        {9999, Cycles({3}), {}, {}, {}},
    };
    for (const auto &c : cas) {
        Annuler(c.Cours, c.Domaine, cacManuelle, 0, c.Options);
        EXPECT_EQ(Annule, c.AnnuleAttendu) << c.Cours << " " << c.Domaine.Valeur;
        if (c.Cours != 9999) {
            EXPECT_EQ(AnnuleesPour(c.Cours, cacManuelle), c.RangeeAttendue) << c.Domaine.Valeur;
        }
    }
    EXPECT_TRUE(Crees.isEmpty());
    // One row per cause and number, another cause its own.
    Annuler(normal, Cycles({2, 6}), cacTemporaire);
    EXPECT_EQ(AnnuleesPour(normal, cacTemporaire), Cycles({2, 6}));
    EXPECT_EQ(Base->XiAnnulationCours->AnnulationsDuCours(normal).size(), 2);
}

// The refusals: a class-council course, a missing course once some week is left; both
// roll back.
TEST_F(AnnulationCours, Refus) {
    const uint32_t conseil = Placer(ConseilDeClasse, 0, Toutes);
    EXPECT_THROW(Annuler(conseil, Cycles({2}), cacManuelle), EArgumentInvalide);
    EXPECT_TRUE(Base->XiAnnulationCours->AnnulationsDuCours(conseil).isEmpty());
    EXPECT_ANY_THROW(Annuler(9999, Cycles({2}), cacManuelle));
}

// A substitute loses the weeks instead of getting a row, and keeps its own state, whatever
// it was; the weeks cancelled it reports stay empty.
TEST_F(AnnulationCours, SubstitutPerdSesSemaines) {
    for (const TypeEtatCours etat : {Pose, Impose, EnEchec}) {
        const uint32_t substitut = Placer(EnseignementRemplacement, 4, Semaines(1, 4));
        TypeCours r = Base->XiCours->GetExistant(substitut);
        r.Etat = etat;
        Base->XiCours->Modifier(substitut, r);
        Annuler(substitut, Cycles({2, 3}), cacManuelle);
        EXPECT_TRUE(Annule.EstVide());
        const TypeCours apres = Base->XiCours->GetExistant(substitut);
        EXPECT_EQ(apres.DomaineCours, Cycles({1, 4})) << int(etat);
        EXPECT_EQ(apres.Etat, etat);
        EXPECT_TRUE(Base->XiAnnulationCours->AnnulationsDuCours(substitut).isEmpty());
    }
    // Every week gone: the substitute goes.
    const uint32_t court = Placer(EnseignementRemplacement, 6, Cycles({5}));
    Annuler(court, Cycles({5}), cacManuelle);
    EXPECT_FALSE(Base->XiCours->Existe(court));
}

// An absence over weeks already cancelled by hand loses no new week, so no substitute is to
// be kept around it; the row is added all the same.
TEST_F(AnnulationCours, AbsenceSurSemainesDejaAnnulees) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t absence = AbsenceDuProfesseur();
    Annuler(normal, Cycles({2, 3}), cacManuelle);
    Annuler(normal, Cycles({2, 3}), cacAbsence, absence, {cCreerSubstitutsAutomatiquesSiAbsence});
    EXPECT_EQ(Annule, Cycles({2, 3}));
    EXPECT_TRUE(Crees.isEmpty());
    EXPECT_EQ(AnnuleesPour(normal, cacAbsence, absence), Cycles({2, 3}));
}

// Un-cancelling: its two refusals, nothing when the cause covers no week, the weeks taken
// from the cause's row only.
TEST_F(AnnulationCours, Desannuler) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t substitut = Placer(EnseignementRemplacement, 4, Cycles({2}));
    PourFairePlace(normal, Cycles({7}));
    EXPECT_THROW(Service->DesannulerCours(normal, Cycles({7}), cacPourFairePlace, 0, true),
                 EArgumentInvalide);
    EXPECT_EQ(AnnuleePour(normal), Cycles({7}));
    EXPECT_THROW(Service->DesannulerCours(substitut, Cycles({2}), cacManuelle, 0, true),
                 EArgumentInvalide);
    EXPECT_TRUE(Service->DesannulerCours(normal, Cycles({2}), cacManuelle, 0, true));

    Annuler(normal, Cycles({2, 3, 4}), cacManuelle);
    Annuler(normal, Cycles({3}), cacTemporaire);
    EXPECT_TRUE(Service->DesannulerCours(normal, Cycles({2, 3}), cacManuelle, 0, true));
    EXPECT_EQ(AnnuleesPour(normal, cacManuelle), Cycles({4}));
    EXPECT_EQ(AnnuleesPour(normal, cacTemporaire), Cycles({3}));
    EXPECT_TRUE(Service->DesannulerCours(normal, Cycles({4}), cacManuelle, 0, false));
    EXPECT_TRUE(AnnuleesPour(normal, cacManuelle).EstVide());
    EXPECT_EQ(Compteur().Compteur(), 0);
}

// A teacher absent from the middle of a course on one week: the parts before and after are
// kept as substitutes of that week; a course wholly inside the absence, or one that ends
// where it starts, keeps nothing. Un-cancelling takes the week back from those parts (the
// absence still there, the course itself cannot come back).
TEST_F(AnnulationCours, SubstitutsAutourDUneAbsence) {
    const uint32_t p = PlacesParJour();
    ASSERT_GE(p, 6u);
    const struct {
        uint32_t Debut;
        uint32_t Fin;
        QList<std::pair<uint32_t, uint32_t>> Parties;
        bool Touche;
    } cas[] = {
        {p + 1, p + 2, {{p, 1}, {p + 3, 1}}, true},
        {p - 2, p + 5, {}, true},
        {p + 2, p + 5, {{p, 2}}, true},
        {p + 4, p + 5, {}, false},
    };
    for (const auto &c : cas) {
        TGardeTransaction essai(*Base);
        const uint32_t normal = Placer(EnseignementNormal, p, Toutes);
        TypeCours r = Base->XiCours->GetExistant(normal);
        r.Duree = 4;
        Base->XiCours->Modifier(normal, r);
        const uint32_t absence = AbsenceDuProfesseur(c.Debut, 5, c.Fin, 5);
        Annuler(normal, Cycles({5}), cacAbsence, absence, {cCreerSubstitutsAutomatiquesSiAbsence});
        EXPECT_EQ(Annule, Cycles({5}));
        QList<std::pair<uint32_t, uint32_t>> parties;
        for (const uint32_t s : Crees) {
            const TypeCours sub = Base->XiCours->GetExistant(s);
            EXPECT_EQ(sub.DomaineCours, Cycles({5}));
            EXPECT_EQ(sub.StatutCours, EnseignementRemplacement);
            parties.append({sub.Place, sub.Duree});
        }
        EXPECT_EQ(parties, c.Parties) << c.Debut << "-" << c.Fin;

        // A teacher still absent during the course keeps it from getting its place back.
        EXPECT_EQ(Service->DesannulerCours(normal, Cycles({5}), cacAbsence, absence, true),
                  !c.Touche)
            << c.Debut;
        EXPECT_TRUE(AnnuleesPour(normal, cacAbsence, absence).EstVide());
        for (const uint32_t s : Crees) EXPECT_FALSE(Base->XiCours->Existe(s)) << c.Debut;
    }
}

// One of two co-teachers absent over three weeks, from the middle of the course on the first
// to the middle on the last: parts outside the absence on those two weeks only, and the
// course without the absent teacher over the absence (the first week from its start, the
// last up to its end, the middle week whole). Un-cancelling takes every one of them back.
TEST_F(AnnulationCours, CoEnseignementPendantLAbsence) {
    const uint32_t p = PlacesParJour();
    const uint32_t normal = Placer(EnseignementNormal, p, Toutes);
    const uint32_t collegue = Prof(QStringLiteral("Collègue"));
    Lier(normal, G::Professeur, collegue);
    TypeCours r = Base->XiCours->GetExistant(normal);
    r.Duree = 4;
    r.CoEnseignement = true;
    Base->XiCours->Modifier(normal, r);
    const uint32_t absence = AbsenceDuProfesseur(p + 1, 3, p + 2, 5);
    Annuler(normal, Semaines(3, 5), cacAbsence, absence, {cCreerSubstitutsAutomatiquesSiAbsence});
    QStringList vus;
    for (const uint32_t s : Crees) {
        const TypeCours sub = Base->XiCours->GetExistant(s);
        vus.append(QStringLiteral("%1+%2 %3 %4")
                       .arg(sub.Place - p)
                       .arg(sub.Duree)
                       .arg(sub.DomaineCours.Valeur)
                       .arg(Ressources(s, G::Professeur).size()));
    }
    const auto semaine = [](uint32_t w) { return QString::number(Cycles({w}).Valeur); };
    EXPECT_EQ(vus, QStringList({QStringLiteral("0+1 %1 2").arg(semaine(3)),
                                QStringLiteral("3+1 %1 2").arg(semaine(5)),
                                QStringLiteral("1+3 %1 1").arg(semaine(3)),
                                QStringLiteral("0+3 %1 1").arg(semaine(5)),
                                QStringLiteral("0+4 %1 1").arg(semaine(4))}));
    for (const uint32_t s : Crees) {
        if (Ressources(s, G::Professeur).size() == 1) {
            EXPECT_EQ(Ressources(s, G::Professeur), TCardinalDynArray{collegue});
        }
    }

    EXPECT_FALSE(Service->DesannulerCours(normal, Semaines(3, 5), cacAbsence, absence, true));
    for (const uint32_t s : Crees) EXPECT_FALSE(Base->XiCours->Existe(s)) << s;
}

// Un-cancelling an absence (of another teacher: only the course placed meanwhile can stand in
// the way): the row goes in every case; the course gets its place back unless that course took
// it. A manual cancellation, or no clearing, makes no room and answers True.
TEST_F(AnnulationCours, DesannulerPlacePrise) {
    const uint32_t autre = Prof(QStringLiteral("Absent"));
    for (const bool placePrise : {false, true}) {
        TGardeTransaction essai(*Base);
        const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
        const uint32_t absence = AbsenceDuProfesseur(0, 3, 0, 3, autre);
        Annuler(normal, Cycles({3}), cacAbsence, absence);
        Annuler(normal, Cycles({4}), cacManuelle);
        if (placePrise) Placer(EnseignementNormal, 0, Cycles({3, 4}));
        EXPECT_EQ(Service->DesannulerCours(normal, Cycles({3}), cacAbsence, absence, true),
                  !placePrise);
        EXPECT_TRUE(AnnuleesPour(normal, cacAbsence, absence).EstVide());
        EXPECT_TRUE(Service->DesannulerCours(normal, Cycles({4}), cacManuelle, 0, true));
        EXPECT_TRUE(AnnuleesPour(normal, cacManuelle).EstVide());
        EXPECT_EQ(Compteur().Compteur(), 0);
    }
}

// Bringing a course back to its timetable over weeks 3 to 6, for each set of keep-flags:
// substitutes (one week or wholly inside: gone; reaching beyond: trimmed), then memos, then
// cancellations, the father's children's with its own. History substitutes and history rows
// survive every variant; kept making-room rows stay where something is still in the way.
TEST_F(AnnulationCours, SupprimerAmenagementsAuCycle) {
    const TypeDomaine semaines = Semaines(3, 6);
    const struct {
        bool Annulations, Memos, PourFairePlace, Substituts;
    } cas[] = {
        {false, false, false, false}, {true, true, true, true},   {false, true, true, true},
        {true, false, true, true},    {true, true, false, false}, {false, false, true, false},
    };
    for (const auto &c : cas) {
        // Each case on the same school: everything it made is rolled back after it.
        TGardeTransaction essai(*Base);
        const uint32_t pere = Placer(EnseignementNormal, 0, Toutes);
        TypeCours r = Base->XiCours->GetExistant(pere);
        r.Parente = CoursPere;
        Base->XiCours->Modifier(pere, r);
        const uint32_t professeurFils = Prof(QStringLiteral("Fils"));
        const uint32_t fils = Placer(EnseignementNormal, 1, Toutes, professeurFils);
        r = Base->XiCours->GetExistant(fils);
        r.Parente = CoursFils;
        r.NumeroCoursPere = pere;
        Base->XiCours->Modifier(fils, r);
        const uint32_t autre = Prof(QStringLiteral("S"));
        const auto lier = [&](TypeStatutCours AStatut, uint32_t APlace, TypeDomaine ADomaine) {
            const uint32_t s = Placer(AStatut, APlace, ADomaine, autre);
            uint32_t cree = 0;
            Liens->Creer(pere, s, ADomaine, cree);
            return s;
        };
        const uint32_t unique = lier(EnseignementRemplacement, 2, Cycles({3}));
        const uint32_t dedans = lier(EnseignementRemplacement, 3, Semaines(4, 5));
        const uint32_t auDela = lier(EnseignementRemplacement, 4, Semaines(5, 8));
        const uint32_t historique = lier(EnseignementHistorique, 5, Cycles({3}));
        // Something still in the way of the child on week 4 only.
        Placer(EnseignementRemplacement, 1, Cycles({4}), professeurFils);
        Annuler(pere, Cycles({3, 7}), cacManuelle);
        Annuler(fils, Cycles({4}), cacTemporaire);
        Annuler(pere, Cycles({5}), cacHistorique, 0, {cForcerCyclesVerrouillees});
        PourFairePlace(fils, Cycles({4, 6}));
        // A memo to correct: the memo service is asked only for a course that has one.
        Base->XiMemoCours->Creer(TypeMemoCours{0, QStringLiteral("m"), pere, Cycles({3})});
        Memos->Appels.clear();

        Service->SupprimerAmenagementsAuCycle(pere, c.Annulations, c.Memos, c.PourFairePlace,
                                              c.Substituts, semaines);
        const QString quoi = QStringLiteral("%1%2%3%4")
                                 .arg(c.Annulations)
                                 .arg(c.Memos)
                                 .arg(c.PourFairePlace)
                                 .arg(c.Substituts);
        EXPECT_EQ(Base->XiCours->Existe(unique), c.Substituts) << qPrintable(quoi);
        EXPECT_EQ(Base->XiCours->Existe(dedans), c.Substituts) << qPrintable(quoi);
        EXPECT_EQ(Base->XiCours->GetDomaineCours(auDela),
                  c.Substituts ? Semaines(5, 8) : Semaines(7, 8))
            << qPrintable(quoi);
        EXPECT_TRUE(Base->XiCours->Existe(historique));
        EXPECT_EQ(Memos->Appels.contains(QStringLiteral("memos %1").arg(pere)), !c.Memos)
            << qPrintable(quoi);
        EXPECT_EQ(AnnuleesPour(pere, cacManuelle), c.Annulations ? Cycles({3, 7}) : Cycles({7}))
            << qPrintable(quoi);
        EXPECT_EQ(AnnuleesPour(fils, cacTemporaire), c.Annulations ? Cycles({4}) : TypeDomaine())
            << qPrintable(quoi);
        EXPECT_EQ(AnnuleesPour(pere, cacHistorique), Cycles({5}));
        const TypeDomaine pourFairePlace =
            c.Annulations ? Cycles({4, 6}) : (c.PourFairePlace ? Cycles({4}) : TypeDomaine());
        EXPECT_EQ(AnnuleePour(fils), pourFairePlace) << qPrintable(quoi);
        EXPECT_EQ(Compteur().Compteur(), 0);
    }
    EXPECT_ANY_THROW(
        Service->SupprimerAmenagementsAuCycle(9999, false, false, false, false, semaines));
}

// A course with nothing on the weeks opens no transaction level at all.
TEST_F(AnnulationCours, SansAmenagementAucuneTransaction) {
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    int niveaux = 0;
    Base->AjouterFournisseurInfosTransaction([&](ITransactionBase &) {
        ++niveaux;
        return std::unique_ptr<TInfosTransactionSupplementaire>();
    });
    Service->SupprimerAmenagementsAuCycle(normal, false, true, false, false, Toutes);
    TypeDomaine annule;
    TCardinalDynArray crees;
    Service->AnnulerCours(normal, TypeDomaine(), cacAbsence, 0,
                          {cCreerSubstitutsAutomatiquesSiAbsence}, annule, crees);
    EXPECT_EQ(niveaux, 0);
    Annuler(normal, Cycles({2}), cacManuelle);
    EXPECT_GT(niveaux, 0);
}

// Every substitute and every row but the history ones lose the weeks, locked ones too; the
// history courses go only when asked; both locks are given back.
TEST_F(AnnulationCours, SupprimerAmenagementsSurDomaine) {
    ::Creer<TServiceCoursDirect>(&Liste, Base.get());
    ::Creer<TAPICoursHistorique>(&Liste, Base.get());
    const TPtr<TFauxCoursHistoriqueDirect> historiques =
        ::Creer<TFauxCoursHistoriqueDirect>(&Liste, Base.get());
    Base->ParametresConfiguration->SetDomaineVerrouCycles(Cycles({4}));
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t substitut = Placer(EnseignementRemplacement, 2, Semaines(3, 8));
    const uint32_t dedans = Placer(EnseignementRemplacement, 3, Cycles({4}));
    const uint32_t ailleurs = Placer(EnseignementRemplacement, 5, Cycles({9}));
    Annuler(normal, Semaines(2, 6), cacManuelle, 0, {cForcerCyclesVerrouillees});
    Annuler(normal, Cycles({4}), cacHistorique, 0, {cForcerCyclesVerrouillees});
    for (const bool avecHistoriques : {false, true}) {
        Service->SupprimerAmenagementsSurDomaine(Semaines(3, 5), avecHistoriques);
        EXPECT_EQ(historiques->Appels.contains(QStringLiteral("SupprimerLesHistorisations")),
                  avecHistoriques);
    }
    EXPECT_EQ(Base->XiCours->GetDomaineCours(substitut), Semaines(6, 8));
    EXPECT_FALSE(Base->XiCours->Existe(dedans));
    EXPECT_EQ(Base->XiCours->GetDomaineCours(ailleurs), Cycles({9}));
    EXPECT_EQ(AnnuleesPour(normal, cacManuelle), Cycles({2, 6}));
    EXPECT_EQ(AnnuleesPour(normal, cacHistorique), Cycles({4}));
    EXPECT_EQ(Compteur().Compteur(), 0);
    EXPECT_EQ(Base->CompteursVerrouillages->FPourCompactageCours.Compteur(), 0);
}

// The substitutes lose their weeks, locked ones too; each cancellation loses its weeks, a
// missing one skipped; the lock is given back.
TEST_F(AnnulationCours, SupprimerCoursDeSubstitutionEtAnnulations) {
    Base->ParametresConfiguration->SetDomaineVerrouCycles(Cycles({4}));
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t substitut = Placer(EnseignementRemplacement, 2, Semaines(3, 6));
    Annuler(normal, Semaines(2, 5), cacManuelle);
    const uint32_t annulation = Base->XiAnnulationCours->NumeroAnnulation(normal, cacManuelle, 0);
    Service->SupprimerCoursDeSubstitutionEtAnnulations(
        {TypeCardinalDomaine::Create(substitut, Semaines(3, 4))},
        {TypeCardinalDomaine::Create(9999, Toutes),
         TypeCardinalDomaine::Create(annulation, Semaines(2, 3))});
    EXPECT_EQ(Base->XiCours->GetDomaineCours(substitut), Semaines(5, 6));
    EXPECT_EQ(AnnuleesPour(normal, cacManuelle), Cycles({5}));
    EXPECT_EQ(Compteur().Compteur(), 0);
}

// Through the substitutes' interface. The association form: each association handed on in
// key order, nil counting as empty. Between two dates: the substitute courses and the
// cancellations of the filtered causes lose the weeks the dates cover; a cancellation of
// another cause and the weeks outside the dates stay. The holiday service's contract reaches
// the same clearing.
TEST_F(AnnulationCours, ParLInterfaceDesSubstituts) {
    const TPtr<IServiceSubstitut> api = AccesServiceSubstitut(*Base);
    const uint32_t normal = Placer(EnseignementNormal, 0, Toutes);
    const uint32_t autre = Placer(EnseignementNormal, 4, Toutes);
    const uint32_t substitut = Placer(EnseignementRemplacement, 2, Semaines(3, 6));
    Annuler(normal, Semaines(2, 5), cacManuelle);
    TypeAnnulationCours ferie = Base->XiAnnulationCours->Defaut();
    ferie.NumeroCours = autre;
    ferie.GenreCauseAnnulation = cacJourFerie;
    ferie.DomaineAnnulation = Semaines(3, 4);
    Base->XiAnnulationCours->Creer(ferie);

    TAssociationCardinalDomaine cours;
    cours.AjouterDomaine(substitut, Cycles({6}));
    api->SupprimerCoursDeSubstitutionEtAnnulations(&cours, nullptr);
    EXPECT_EQ(Base->XiCours->GetDomaineCours(substitut), Semaines(3, 5));
    EXPECT_EQ(AnnuleesPour(normal, cacManuelle), Semaines(2, 5));

    // Week 1 starts on Monday 4 September 2023: weeks 3 and 4, Monday to Sunday.
    const TDateTime debut = 45173.0 + 14.0, fin = debut + 13.0;
    api->SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(
        debut, fin, TypeCausesAnnulationCours{cacManuelle, cacAbsence});
    EXPECT_EQ(Base->XiCours->GetDomaineCours(substitut), Cycles({5}));
    EXPECT_EQ(AnnuleesPour(normal, cacManuelle), Cycles({2, 5}));
    EXPECT_EQ(AnnuleesPour(autre, cacJourFerie), Semaines(3, 4));
    // The holiday service reaches the same clearing through its own contract: week 5.
    DonnerService<IServiceSubstitutFeries>(*Base)
        ->SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(
            fin + 1, fin + 7, TypeCausesAnnulationCours{cacManuelle});
    // The substitute is gone, or left without weeks.
    EXPECT_TRUE(!Base->XiCours->Existe(substitut) ||
                Base->XiCours->GetDomaineCours(substitut).EstVide());
    EXPECT_EQ(AnnuleesPour(normal, cacManuelle), Cycles({2}));
    EXPECT_FALSE(Base->Publisher().ApiBloquee());
    EXPECT_EQ(Compteur().Compteur(), 0);
}

} // namespace
