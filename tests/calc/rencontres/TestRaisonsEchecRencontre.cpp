#include "calc/rencontres/RaisonsEchecRencontre.h"

#include "calc/SessionRencontreEssai.h"

#include "school/agenda/DisponibiliteRencontre.h"
#include "school/types/GenreRencontre.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A one-hour session from 17:00; the failed meeting M of 10 minutes of teacher P with
// guardian R.
struct TEssaiRaisonsEchec : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TOutilsRencontres Outils{*Base};
    uint32_t Session = 0, P = 0, R = 0, M = 0;

    void SetUp() override {
        Session = CreerSessionEssai(*Base, {1020, 60, 0, 0});
        P = Outils.Professeur();
        R = Outils.Responsable();
        M = Rencontre(P, 0, 10, EnEchec);
        Outils.Assister(M, R);
    }
    uint32_t Rencontre(uint32_t AProfesseur, uint32_t APlace, uint32_t ADuree, TypeEtatCours AEtat,
                       TypeVoeuRencontre AVoeu = Souhaite) {
        TypeRencontre r = Outils.Nouvelle(Session, Outils.Eleve(), AProfesseur);
        r.Place = AEtat == EnEchec ? 1440 : APlace;
        r.Duree = ADuree;
        r.Etat = AEtat;
        r.VoeuProfesseur = AVoeu;
        r.VoeuEleve = Facultatif;
        return Base->XiRencontre->Creer(r);
    }
    void EcartProfesseurs(uint32_t AEcart) {
        TypeSessionRencontre s = Base->XiSessionRencontre->GetExistant(Session);
        s.DureeInterRencontresProfesseurs = AEcart;
        Base->XiSessionRencontre->Modifier(Session, s);
    }
    void Indisponible(TypeGenreRencontre AGenre, uint32_t AElement, uint32_t ADebut,
                      uint32_t AFin) {
        CreerIndisponibiliteEssai(*Base, Session, AGenre, AElement, ADebut, AFin);
    }
    QString Description(TAnalyseurEchec &A, int32_t AIndice = 0) {
        TRaisonEchec *r = A.GetRaisonEchec(AIndice);
        return r ? r->GetDescription() : QString();
    }
};

// The teacher's load against the session's free places, with and without the gaps; a meeting
// no one wants, not placed or of another state does not count.
TEST_F(TEssaiRaisonsEchec, Saturation) {
    struct Cas {
        const char *nom;
        std::vector<uint32_t> durees; // the teacher's placed meetings
        uint32_t ecart;
        bool avecNonVoulue;
        bool raison;
        bool interRencontres;
    };
    const Cas cas[] = {
        {"60 + 10 sur 60", {20, 20, 20}, 0, false, true, false},
        {"55 sur 60, écarts de 5", {15, 15, 15}, 5, false, true, true},
        {"55 sur 60 sans écart", {15, 15, 15}, 0, false, false, false},
        {"une non voulue en plus", {15, 15}, 0, true, false, false},
    };
    for (const Cas &c : cas) {
        EcartProfesseurs(c.ecart);
        TCardinalDynArray crees;
        uint32_t place = 1020;
        for (uint32_t d : c.durees) {
            crees.append(Rencontre(P, place, d, Pose));
            place += d;
        }
        if (c.avecNonVoulue) crees.append(Rencontre(P, 1060, 40, Pose, PasRencontre));
        crees.append(Rencontre(P, 0, 30, APoser)); // not placed: not counted
        TAnalyseurEchecRencontreParSaturation a(*Base);
        EXPECT_EQ(a.LancerAnalyse(M), c.raison) << c.nom;
        ASSERT_EQ(a.NombreRaisonsEchec(), c.raison ? 1 : 0) << c.nom;
        if (c.raison) {
            const QString d = Description(a);
            EXPECT_TRUE(d.startsWith(u"Pas assez de places disponibles pour le professeur "_s))
                << c.nom;
            EXPECT_EQ(d.endsWith(u" (diminuer la durée inter-rencontres?)"_s), c.interRencontres)
                << c.nom;
        }
        Base->XiRencontre->Supprimer(crees);
    }
}

// A guardian saturated by his own meetings, and a session unavailability that takes free
// places from every person.
TEST_F(TEssaiRaisonsEchec, SaturationResponsableEtSession) {
    const uint32_t autre = Rencontre(Outils.Professeur(), 1020, 55, Pose);
    Outils.Assister(autre, R);
    TAnalyseurEchecRencontreParSaturation a(*Base);
    ASSERT_TRUE(a.LancerAnalyse(M));
    ASSERT_EQ(a.NombreRaisonsEchec(), 1);
    EXPECT_TRUE(
        Description(a).startsWith(u"Pas assez de places disponibles pour le responsable "_s));

    TypeRencontre r = Base->XiRencontre->GetExistant(autre);
    r.Etat = APoser;
    r.Place = 1440;
    Base->XiRencontre->Modifier(autre, r);
    Indisponible(GR_Session, Session, 1020, 1071);
    ASSERT_TRUE(a.LancerAnalyse(M));
    EXPECT_EQ(a.NombreRaisonsEchec(), 2); // the teacher, then the guardian
    // Unavailable places outside the session take none of its places.
    Base->XiDisponibiliteRencontre->Supprimer(
        {Base->XiDisponibiliteRencontre->NumeroDisponibilite(Session, GR_Session, Session)});
    Indisponible(GR_Session, Session, 0, 1019);
    EXPECT_FALSE(a.LancerAnalyse(M));
}

// The session, the teacher, the guardian and the meeting leave no common run of 10 places,
// or one of exactly 10.
TEST_F(TEssaiRaisonsEchec, IndispoCroisee) {
    Indisponible(GR_Session, Session, 1020, 1029);
    Indisponible(GR_Professeur, P, 1035, 1049);
    Indisponible(GR_Responsable, R, 1055, 1069);
    TAnalyseurEchecRencontreParIndispoCroisee a(*Base);
    // Free: 1030-1034, 1050-1054, 1070-1079.
    EXPECT_FALSE(a.LancerAnalyse(M));
    Indisponible(GR_Rencontre, M, 1071, 1071);
    ASSERT_TRUE(a.LancerAnalyse(M));
    EXPECT_EQ(Description(a),
              u"Pas assez de disponibilités communes entre session, professeur et responsable"_s);
    // The composite keeps its analysers' order and ownership of their reasons.
    auto composite = CreerAnalyseurEchecRencontre(*Base);
    ASSERT_TRUE(composite->LancerAnalyse(M));
    ASSERT_EQ(composite->NombreRaisonsEchec(), 1);
    EXPECT_EQ(Description(*composite), Description(a));
    EXPECT_EQ(composite->GetRaisonEchec(1), nullptr);
    EXPECT_EQ(composite->GetRaisonEchec(-1), nullptr);
}

// The fixed-size form in the row and back: the kind and the gap flag stay, the resource
// number does not; no reason reads as nil, an unknown kind as the generic reason.
TEST_F(TEssaiRaisonsEchec, TailleFixe) {
    struct Cas {
        uint32_t code;
        bool nil;
        const char16_t *description;
    };
    const Cas cas[] = {
        {0, true, u""},
        {1, false, u"Aucune solution trouvée"},
        {3, false,
         u"Pas assez de disponibilités communes entre session, professeur et responsable"},
        {2 | 5 << 8, false, u"Pas assez de places disponibles pour une ressource"},
        {2 | 1 << 8 | 1 << 16, false,
         u"Pas assez de places disponibles pour le responsable  (diminuer la durée "
         u"inter-rencontres?)"},
        {4, false, u"Aucune solution trouvée"},
        {0xFFFFFFFF, false, u"Aucune solution trouvée"},
    };
    for (const Cas &c : cas) {
        auto r = TRaisonEchecRencontre::CreerParLectureTailleFixe(*Base, c.code);
        ASSERT_EQ(r == nullptr, c.nil) << c.code;
        if (r) {
            EXPECT_EQ(r->GetDescription(), QString::fromUtf16(c.description)) << c.code;
        }
    }
    const TRaisonEchecRencontreParSaturation s(*Base, 0, P, true);
    TypeRencontre m = Base->XiRencontre->GetExistant(M);
    s.EcrireTailleFixe(m.RaisonEchec);
    Base->XiRencontre->Modifier(M, m);
    auto lu = TRaisonEchecRencontre::CreerParLectureTailleFixe(
        *Base, Base->XiRencontre->GetExistant(M).RaisonEchec);
    auto *saturation = dynamic_cast<TRaisonEchecRencontreParSaturation *>(lu.get());
    ASSERT_NE(saturation, nullptr);
    EXPECT_EQ(saturation->GenreRessource, 0);
    EXPECT_TRUE(saturation->AvecInterRencontres);
    EXPECT_EQ(saturation->NumeroRessource, 0u);
}

} // namespace
