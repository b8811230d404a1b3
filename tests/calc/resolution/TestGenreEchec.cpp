#include "calc/resolution/ResolutionEssai.h"

#include "calc/resolution/GenreEchec.h"
#include "school/cours/JourDeCycle.h"
#include "school/occupation/RelationRessourceJourDemiPension.h"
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
TEST_F(TResolutionEssai, RaisonsEchecMatiere) {
    struct Cas {
        TypeIncompatibiliteMatiereClasse Genre;
        TypeRaisonEchec Raison;
    };
    for (const Cas &c : {Cas{MaxHJournee, TropDureeCoursMM}, Cas{MemeJournee, TropCoursMM},
                         Cas{Rien, PasEnEchec}}) {
        SCOPED_TRACE(int(c.Raison));
        uint32_t nouveau = 0;
        Construire([&] {
            const uint32_t m = Matiere(QStringLiteral("MATH"));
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
        });
        Ouvrir();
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
