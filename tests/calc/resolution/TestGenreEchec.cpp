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
