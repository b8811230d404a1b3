#include "calc/resolution/ResolutionEssai.h"

#include "calc/contraintes/AssouplissementsSeuils.h"
#include "calc/resolution/GenreEchec.h"
#include "core/dates/Calendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/cours/JourDeCycle.h"
#include "school/cours/RelationAssouplissementMatiereRessource.h"
#include "school/occupation/RelationRessourceJourDemiPension.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/personnels/ContraintesProfesseur.h"
#include "school/professeurs/Professeur.h"

namespace {

// The failure search over the whole year: the course is worth trying exactly when no kind
// is found, and the kind is stored on it.
void VerifierRaison(TResolutionEssai &AEssai, uint32_t ACours, TypeRaisonEchec ARaison) {
    TypeDomaine d = AEssai.Annee;
    EXPECT_EQ(DeterminerRaisonEchec(*AEssai.Base, TypeDateEffet(), ACours, d, false),
              ARaison == PasEnEchec);
    EXPECT_EQ(AEssai.Ligne(ACours).RaisonEchec, ARaison);
}

// A calendar of those periods, in their order.
uint32_t CalendrierDePeriodes(TResolutionEssai &AEssai,
                              std::initializer_list<TypeDomaine> APeriodes) {
    TBaseViVur &base = *AEssai.Base;
    const uint32_t calendrier =
        base.XiCalendrier->Creer(TypeCalendrier{0, QStringLiteral("Annuel"), {}, 1});
    for (TypeDomaine d : APeriodes) {
        TypeRelationAlternancePeriodeCalendrierCalendrier l;
        base.XiRelationAlternancePeriodeCalendrierCalendrier->ValeursParDefautDe(l);
        l.NumeroPeriodeCalendrier = AEssai.Periode(d);
        l.NumeroCalendrier = calendrier;
        base.XiRelationAlternancePeriodeCalendrierCalendrier->Creer(l);
    }
    return calendrier;
}

} // namespace

// The first test that proves a course impossible gives the kind, stored on the course; a
// course that passes them all is not in failure; an empty domain is a closed one.
TEST_F(TResolutionEssai, RaisonsEchec) {
    uint32_t libre = 0, plein = 0, troisPlaces = 0, prof = 0;
    Construire([&] {
        prof = Prof(QStringLiteral("Martin"));
        for (uint32_t p = 0; p < 10; ++p) {
            const uint32_t c = CoursPlace(1, p, Annee);
            Lier(c, GProf, prof, Annee);
        }
        plein = CoursDe({{GProf, prof}});
        libre = CoursDe({});
        troisPlaces = CoursDe({}, 3);
        Indisponible(GA_Cours, troisPlaces, 2, 2);
        Indisponible(GA_Cours, troisPlaces, 7, 7);
    });
    Ouvrir();
    struct Cas {
        uint32_t Cours;
        TypeDomaine Domaine;
        bool Essayer;
        TypeRaisonEchec Raison;
    };
    const Cas cas[] = {
        {libre, Annee, true, PasEnEchec},
        {libre, TypeDomaine(), false, DomaineCloture},
        {plein, Annee, false, PasDePlace},
        {troisPlaces, Annee, false, PlageTropPetite},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(int(c.Raison));
        TypeDomaine d = c.Domaine;
        EXPECT_EQ(DeterminerRaisonEchec(*Base, TypeDateEffet(), c.Cours, d, false), c.Essayer);
        EXPECT_EQ(Ligne(c.Cours).RaisonEchec, c.Raison);
    }
    EXPECT_EQ(TauxOccupationRessource(*Base, GProf, prof, 6, Annee), 100);
    EXPECT_EQ(LibelleRaisonEchec(PasDePlace),
              u"Les ressources du cours n'ont pas assez de plages libres communes.");
}

// The subject test: a class whose two days each hold one course of the subject cannot take
// another when the subject keeps to one place a day, or to once a day; without a rule it can.
// A relaxation of the rule in force for the class's subject gives it its margin; one the user
// did not allow for that subject gives none.
TEST_F(TResolutionEssai, RaisonsEchecMatiere) {
    struct Cas {
        const char *Nom;
        TypeIncompatibiliteMatiereClasse Genre;
        int32_t Marge;
        bool PourLaMatiere;
        TypeRaisonEchec Raison;
    };
    const Cas cas[] = {
        {"maximum", MaxHJournee, 0, false, TropDureeCoursMM},
        {"une fois par jour", MemeJournee, 0, false, TropCoursMM},
        {"sans règle", Rien, 0, false, PasEnEchec},
        {"maximum assoupli", MaxHJournee, 1, true, PasEnEchec},
        {"une fois par jour assoupli", MemeJournee, 1, true, PasEnEchec},
        {"assoupli pour une autre matière", MaxHJournee, 1, false, TropDureeCoursMM},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Nom);
        uint32_t nouveau = 0;
        Construire([&] {
            const uint32_t m = Matiere(QStringLiteral("MATH"));
            const uint32_t autre = Matiere(QStringLiteral("FRA"));
            const uint32_t k = Classe(QStringLiteral("6A"));
            for (uint32_t p : {1u, 6u}) {
                const uint32_t pose = CoursPlace(1, p, Annee);
                TypeCours r = Base->XiCours->GetExistant(pose);
                r.NumeroMatiere = m;
                r.Periode = TypeGenrePeriode::SemaineAB;
                Base->XiCours->Modifier(pose, r);
                Lier(pose, GClasse, k, Annee);
            }
            nouveau = CoursDe({{GClasse, k}});
            TypeCours r = Base->XiCours->GetExistant(nouveau);
            r.NumeroMatiere = m;
            Base->XiCours->Modifier(nouveau, r);
            if (c.Genre != Rien) ContrainteMatieres(k, m, m, c.Genre, 1);
            if (c.Marge) {
                const bool maximum = c.Genre == MaxHJournee;
                const TypeGenreAssouplissement genre =
                    maximum ? aspMaxHoraireMatiereAB : aspMatieresIncompatiblesJournees;
                TParametresCalculateur &p = *Base->ParametresCalculateur;
                p.SetViolationsActives(true);
                p.SetAssouplissementActif(genre, true);
                p.SetAssouplissementSeuil1(genre, c.Marge);
                TypeRelationAssouplissementMatiereRessource a;
                Base->XiRelationAssouplissementMatiereRessource->ValeursParDefautDe(a);
                a.Diagnostic =
                    maximum ? DiagMaximumHoraireMatiereJourneeAB : DiagMatieresIncompatiblesJournee;
                a.GenreRessource = GClasse;
                a.NumeroRessource = k;
                a.NumeroMatiere = c.PourLaMatiere ? m : autre;
                Base->XiRelationAssouplissementMatiereRessource->Creer(a);
            }
        });
        Ouvrir();
        if (c.Marge && !JeuDAssouplissements(*Base))
            CreerJeuDAssouplissements(*Base)->Enregistrer(*Base);
        VerifierRaison(*this, nouveau, c.Raison);
        Recommencer();
    }
}

// The guaranteed free days of the course's teacher: owing one of the two days leaves room
// for the course, owing both leaves none.
TEST_F(TResolutionEssai, RaisonsEchecPlagesLibres) {
    struct Cas {
        uint32_t JoursLibres;
        TypeRaisonEchec Raison;
    };
    for (const Cas &c :
         {Cas{0, PasEnEchec}, Cas{1, PasEnEchec}, Cas{2, PasDePlaceAvecPlagesLibres}}) {
        SCOPED_TRACE(c.JoursLibres);
        uint32_t cours = 0;
        Construire([&] {
            const uint32_t prof = Prof(QStringLiteral("Martin"));
            const uint32_t n = Base->XiProfesseur->GetExistant(prof).NumeroContraintes;
            TypeContraintesProfesseur k = Base->XiContraintesProfesseur->GetExistant(n);
            k.JoursLibresGarantis = c.JoursLibres;
            Base->XiContraintesProfesseur->Modifier(n, k);
            cours = CoursDe({{GProf, prof}});
        });
        Ouvrir();
        VerifierRaison(*this, cours, c.Raison);
        Recommencer();
    }
}

// Half board on both days, the lunch window at place 2: a course of three places spans it
// whatever its start on a day its class takes half board; it fails only when the class
// takes half board on both days and no service leaves room before it.
TEST_F(TResolutionEssai, RaisonsEchecDemiPension) {
    struct Cas {
        const char *Nom;
        bool DeuxJours;
        uint32_t DebutService;
        TypeRaisonEchec Raison;
    };
    const Cas cas[] = {
        {"demi-pension les deux jours", true, 4, PlageAvecDP},
        {"un jour sans demi-pension", false, 4, PasEnEchec},
        {"service trop tôt pour tenir", true, 2, PasEnEchec},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Nom);
        uint32_t cours = 0;
        Construire([&] {
            TParametresGrille &g = *Base->ParametresGrille;
            g.SetActivationDemiPension(true);
            g.SetDebutDemiPension(2);
            g.SetFinDemiPension(3);
            g.SetServiceDemiPensionActif(0, true);
            g.SetDebutServiceDemiPension(0, c.DebutService);
            g.SetFinServiceDemiPension(0, 5);
            const uint32_t k = Classe(QStringLiteral("6A"));
            for (int32_t j : {0, 1}) {
                const uint32_t jour =
                    Base->XiJourDeCycle->Creer(TypeJourDeCycle{0, j, true, {}, false, {}});
                if (j == 0 || c.DeuxJours)
                    Base->XiRelationRessourceJourDemiPension->Creer(
                        TypeRelationRessourceJourDemiPension{0, GClasse, k, jour});
            }
            cours = CoursDe({{GClasse, k}}, 3);
        });
        Ouvrir();
        VerifierRaison(*this, cours, c.Raison);
        Recommencer();
    }
}

// A course that may be split is searched period by period of its calendar: its teacher full on
// the first period, the course is worth trying over the second alone; full on both, the last
// period's kind is kept.
TEST_F(TResolutionEssai, RaisonsEchecParPeriodes) {
    struct Cas {
        const char *Nom;
        bool DeuxPeriodesPleines;
        bool Essayer;
        TypeRaisonEchec Raison;
    };
    const Cas cas[] = {
        {"seconde période libre", false, true, PasEnEchec},
        {"les deux pleines", true, false, PasDePlace},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Nom);
        uint32_t cours = 0;
        const TypeDomaine premiere = Semaines(1, 2), seconde = Semaines(3, 4);
        // Four school weeks, so that two periods are not the whole year.
        const TDateTime debut = TMethodesCalendrier::EncoderDate(2021, 9, 6);
        TEcoleCalculEssai::Annee(debut, debut + 7 * 4 - 3);
        Construire([&] {
            const uint32_t calendrier = CalendrierDePeriodes(*this, {premiere, seconde});
            const uint32_t prof = Prof(QStringLiteral("Martin"));
            const TypeDomaine pleine = c.DeuxPeriodesPleines ? Annee : premiere;
            // Weekly courses: a fortnightly one would take only half of each period.
            for (uint32_t p = 0; p < 10; ++p) {
                const uint32_t pose = CoursPlace(1, p, pleine);
                TypeCours r = Base->XiCours->GetExistant(pose);
                r.Periode = TypeGenrePeriode::SemaineAB;
                Base->XiCours->Modifier(pose, r);
                Lier(pose, GProf, prof, pleine);
            }
            cours = CoursDe({{GProf, prof}});
            TypeCours r = Base->XiCours->GetExistant(cours);
            r.Fractionnable = true;
            r.NumeroCalendrier = calendrier;
            Base->XiCours->Modifier(cours, r);
        });
        Ouvrir();
        for (bool fractionner : {false, true}) {
            TypeDomaine d = Annee;
            EXPECT_EQ(DeterminerRaisonEchec(*Base, TypeDateEffet(), cours, d, fractionner),
                      c.Essayer);
            EXPECT_EQ(Ligne(cours).RaisonEchec, c.Raison);
            if (c.Essayer) {
                EXPECT_EQ(d, seconde);
            }
        }
        Recommencer();
    }
}

// A father held every week with a child of weeks A: on weeks B alone the child has no week
// of its own, and the father is not worth trying; over the year it is.
TEST_F(TResolutionEssai, RaisonsEchecQuinzaineDesFils) {
    struct Cas {
        const char *Nom;
        bool SemainesB;
        TypeRaisonEchec Raison;
    };
    for (const Cas &c : {Cas{"semaines B", true, QuinzaineCoursFilsIncompatibleDomaine},
                         Cas{"toute l'année", false, PasEnEchec}}) {
        SCOPED_TRACE(c.Nom);
        const TypeDomaine potentiel =
            c.SemainesB ? Base->ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ2)
                        : Annee;
        uint32_t pere = 0;
        Construire([&] {
            const uint32_t calendrier = CalendrierDePeriodes(*this, {Annee});
            pere = Pere(1, potentiel);
            TypeCours r = Base->XiCours->GetExistant(pere);
            r.Etat = APoser;
            r.NumeroCalendrier = calendrier;
            Base->XiCours->Modifier(pere, r);
            Fils(pere, TypeGenrePeriode::SemaineA, 0, 1);
        });
        Ouvrir();
        TypeDomaine d = Annee;
        EXPECT_EQ(DeterminerRaisonEchec(*Base, TypeDateEffet(), pere, d, false),
                  c.Raison == PasEnEchec);
        EXPECT_EQ(Ligne(pere).RaisonEchec, c.Raison);
        Recommencer();
    }
}
