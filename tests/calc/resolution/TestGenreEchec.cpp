#include "calc/resolution/ResolutionEssai.h"

#include "calc/resolution/GenreEchec.h"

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
        TypeDomaine d = Annee;
        EXPECT_EQ(DeterminerRaisonEchec(*Base, TypeDateEffet(), nouveau, d, false),
                  c.Raison == PasEnEchec);
        EXPECT_EQ(Ligne(nouveau).RaisonEchec, c.Raison);
        FermerContraintesCoursDeBase(*Base);
        Base = CreerBaseEcoleEssai();
        SetUp();
    }
}
