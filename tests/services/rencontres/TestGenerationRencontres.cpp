#include "services/rencontres/InternesServiceRencontre.h"
#include "services/rencontres/ServiceRelationRencontreResponsable.h"
#include "services/rencontres/ServiceRencontreDirect.h"

#include "services/rencontres/ServicesRencontresEssai.h"
#include "services/support/InstantaneBase.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/agenda/DisponibiliteRencontre.h"
#include "school/agenda/RelationRencontreMatiere.h"
#include "school/agenda/RencontresEssai.h"
#include "school/classes/Eleve.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/cours/StatutMotif.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/familles/RelationClassePP.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/CoursEssai.h"
#include "school/requetes/ElevesEssai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;
using GR = TypeGenreRessource;

namespace {

// The guardian rows of meetings, refusing the call numbered PanneAuAppel (from 1; 0 never);
// the pupil of every call's meeting is noted.
class TResponsablesRencontreEnPanne : public TServiceRelationRencontreResponsable {
    TAV_CLASSE(TResponsablesRencontreEnPanne, TServiceRelationRencontreResponsable)
public:
    using TServiceRelationRencontreResponsable::TServiceRelationRencontreResponsable;
    size_t PanneAuAppel = 0;
    std::vector<uint32_t> Eleves;

    void Creer(uint32_t ANumeroRencontre, uint32_t ANumeroResponsable,
               uint32_t &ANumeroCree) override {
        Eleves.push_back(BaseViVur()->XiRencontre->GetExistant(ANumeroRencontre).NumeroEleve);
        if (Eleves.size() == PanneAuAppel) throw EOperationNonApplicable(u"panne"_s);
        TServiceRelationRencontreResponsable::Creer(ANumeroRencontre, ANumeroResponsable,
                                                    ANumeroCree);
    }
};

// The small school of the pupil queries with a session over the year inviting 6A; Anne (6A
// all year) has her first and second legal guardians R1 and R2; teacher Pm teaches maths to
// 6A, Pl French twice and history once.
struct TEssaiGenerationRencontres : TElevesEssai {
    std::optional<TServicesRencontresEssai> Services;
    IServiceRencontreDirect *Direct = nullptr;
    std::optional<TOutilsRencontres> Outils;
    uint32_t Session = 0, R1 = 0, R2 = 0, Pm = 0, Pl = 0;
    uint32_t Maths = 0, Francais = 0, Histoire = 0;

    void SetUp() override {
        TElevesEssai::SetUp();
        Services.emplace(*Base);
        Direct = Services->Direct.get();
        Outils.emplace(*Base);
        Session = Outils->Session(J(2018, 9, 12));
        Outils->Inviter(A, Session);
        R1 = Outils->Responsable();
        R2 = Outils->Responsable();
        Outils->Parente(Anne, R1, 1);
        Outils->Parente(Anne, R2, 2);
        Maths = MatiereEssai(*Base, u"MATHS"_s);
        Francais = MatiereEssai(*Base, u"FRANC"_s);
        Histoire = MatiereEssai(*Base, u"HIST"_s);
        Pm = Outils->Professeur();
        Pl = Outils->Professeur();
        Cours(Maths, A, Pm);
        Cours(Francais, A, Pl);
        Cours(Francais, A, Pl);
        Cours(Histoire, A, Pl);
    }
    void TearDown() override {
        Outils.reset();
        Services.reset();
    }
    uint32_t Cours(uint32_t AMatiere, uint32_t AClasse, uint32_t AProfesseur) {
        const uint32_t c =
            CreerCours(*Base, DomainePlein, [&](TypeCours &C) { C.NumeroMatiere = AMatiere; });
        LierAuCours(*Base, c, GR::Classe, AClasse);
        LierAuCours(*Base, c, GR::Professeur, AProfesseur);
        return c;
    }
    void Modifier(const std::function<void(TypeSessionRencontre &)> &AModifier) {
        TypeSessionRencontre s = Base->XiSessionRencontre->GetExistant(Session);
        AModifier(s);
        Base->XiSessionRencontre->Modifier(Session, s);
    }
    void Separer(uint32_t AEleve, bool ASeparees) {
        TypeEleve e = Base->XiEleve->GetExistant(AEleve);
        e.RencontresSepareesDesResponsables = ASeparees;
        Base->XiEleve->Modifier(AEleve, e);
    }
    // A meeting of the pupil and teacher, made by hand or not, with those guardians.
    uint32_t Rencontre(uint32_t AEleve, uint32_t AProfesseur, std::vector<uint32_t> AResponsables,
                       bool AManuelle = false) {
        TypeRencontre r = Outils->Nouvelle(Session, AEleve, AProfesseur);
        r.CreationManuelle = AManuelle;
        const uint32_t n = Base->XiRencontre->Creer(r);
        for (const uint32_t g : AResponsables) Outils->Assister(n, g);
        return n;
    }

    // One meeting as the test reads it: teacher, natural subjects and guardians, ascending.
    struct TypeVue {
        uint32_t Professeur;
        std::vector<uint32_t> Matieres;
        std::vector<uint32_t> Responsables;
        bool operator==(const TypeVue &) const = default;
        bool operator<(const TypeVue &A) const {
            return std::tie(Professeur, Matieres, Responsables) <
                   std::tie(A.Professeur, A.Matieres, A.Responsables);
        }
    };
    TypeVue Vue(uint32_t ARencontre) const {
        TypeVue v{Base->XiRencontre->ProfesseurDeRencontre(ARencontre), {}, {}};
        for (const uint32_t l : Base->XiRelationRencontreMatiere->RelationsDeRencontre(ARencontre))
            v.Matieres.push_back(Base->XiRelationRencontreMatiere->GetExistant(l).NumeroMatiere);
        for (const uint32_t g :
             Base->XiRelationRencontreResponsable->ResponsablesDeRencontre(ARencontre))
            v.Responsables.push_back(g);
        std::sort(v.Matieres.begin(), v.Matieres.end());
        std::sort(v.Responsables.begin(), v.Responsables.end());
        return v;
    }
    std::vector<TypeVue> Vues(uint32_t AEleve) const {
        std::vector<TypeVue> r;
        for (const uint32_t m : Base->XiRencontre->RencontresDEleveDansSession(AEleve, Session))
            r.push_back(Vue(m));
        std::sort(r.begin(), r.end());
        return r;
    }
    std::vector<uint32_t> Deux() const { return {std::min(R1, R2), std::max(R1, R2)}; }
    QString Ecart(const TInstantaneBase &AAvant) const {
        return TInstantaneBase::Difference(AAvant, TInstantaneBase::Prendre(*Base));
    }
    void SupprimerRencontresDeSession() {
        const TCardinalDynArray toutes = Base->XiRencontre->RencontresDeSession(Session);
        if (!toutes.isEmpty()) Direct->Supprimer(toutes);
    }
    // The meeting's subject rows, each as its subject and the subject shown, ascending.
    std::vector<std::pair<uint32_t, uint32_t>> LignesMatieres(uint32_t ARencontre) const {
        std::vector<std::pair<uint32_t, uint32_t>> r;
        for (const uint32_t l :
             Base->XiRelationRencontreMatiere->RelationsDeRencontre(ARencontre)) {
            const TypeRelationRencontreMatiere x = Base->XiRelationRencontreMatiere->GetExistant(l);
            r.emplace_back(x.NumeroMatiere, x.NumeroMatiereUtilisateur);
        }
        std::sort(r.begin(), r.end());
        return r;
    }
};

using TypeVue = TEssaiGenerationRencontres::TypeVue;

// Per choice of subject, the meetings Anne gets with both guardians received together.
TEST_F(TEssaiGenerationRencontres, LeChoixDesMatieresDonneLesRencontres) {
    struct Cas {
        const char *Nom;
        TypeGenreChoixMatiereRencontre Choix;
        std::function<std::vector<TypeVue>(TEssaiGenerationRencontres &)> Attendu;
    };
    const Cas cas[] = {
        {"la plus enseignée", GCMR_LaPlusEnseignee,
         [](TEssaiGenerationRencontres &T) {
             return std::vector<TypeVue>{{T.Pm, {T.Maths}, T.Deux()},
                                         {T.Pl, {T.Francais}, T.Deux()}};
         }},
        {"toutes", GCMR_Toutes,
         [](TEssaiGenerationRencontres &T) {
             std::vector<uint32_t> deux{T.Francais, T.Histoire};
             std::sort(deux.begin(), deux.end());
             return std::vector<TypeVue>{{T.Pm, {T.Maths}, T.Deux()}, {T.Pl, deux, T.Deux()}};
         }},
        {"une par matière", GCMR_NMatieresNRencontres,
         [](TEssaiGenerationRencontres &T) {
             std::vector<TypeVue> r{{T.Pm, {T.Maths}, T.Deux()},
                                    {T.Pl, {T.Francais}, T.Deux()},
                                    {T.Pl, {T.Histoire}, T.Deux()}};
             std::sort(r.begin(), r.end());
             return r;
         }},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Nom);
        for (const uint32_t m : Base->XiRencontre->RencontresDeSession(Session)) {
            const uint32_t une[] = {m};
            Direct->Supprimer(une);
        }
        Modifier([&](TypeSessionRencontre &S) { S.ChoixMatiereRencontre = c.Choix; });
        Direct->MAJDElevePourSession(Anne, Session, 3);
        std::vector<TypeVue> attendu = c.Attendu(*this);
        std::sort(attendu.begin(), attendu.end());
        EXPECT_EQ(Vues(Anne), attendu);
        // A second run finds nothing to change.
        const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
        Direct->MAJDElevePourSession(Anne, Session, 3);
        EXPECT_EQ(Ecart(avant), QString());
    }
}

// The pupils and choices for which the generation makes nothing.
TEST_F(TEssaiGenerationRencontres, RienPourCesEleves) {
    Cours(Maths, B, Pm);
    const uint32_t r = Outils->Responsable();
    Outils->Parente(Chloe, r, 1);
    struct Cas {
        const char *Nom;
        std::function<void()> Appel;
    };
    const Cas cas[] = {
        {"choix 0", [&] { Direct->MAJDElevePourSession(Anne, Session, 0); }},
        {"choix 4", [&] { Direct->MAJDElevePourSession(Anne, Session, 4); }},
        {"classe hors session", [&] { Direct->MAJDElevePourSession(Chloe, Session, 3); }},
        // Bruno is in 6A in the first week, without guardian rows.
        {"sans responsable", [&] { Direct->MAJDElevePourSession(Bruno, Session, 3); }},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Nom);
        const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
        c.Appel();
        EXPECT_EQ(Ecart(avant), QString());
    }
    EXPECT_THROW(Direct->MAJDElevePourSession(999, Session, 3), EExceptionArticleInexistant);
    EXPECT_THROW(Direct->MAJDElevePourSession(Anne, 999, 3), EExceptionArticleInexistant);
}

// A pupil without a teacher gets only the guardian adjustments: a former guardian is
// replaced by a legal one not yet meeting that teacher, else detached.
TEST_F(TEssaiGenerationRencontres, SansProfesseurSeulementLesResponsables) {
    const uint32_t eleve = Base->CreerEleve(u"Fanny"_s);
    // 6B has no course.
    Outils->Inviter(B, Session);
    Dans(eleve, B, B1, Debut, Fin);
    const uint32_t ancien = Outils->Responsable(), legal = Outils->Responsable();
    Outils->Parente(eleve, ancien, 0);
    Outils->Parente(eleve, legal, 1);
    const uint32_t q = Outils->Professeur(), autre = Outils->Professeur();
    // With teacher q, legal already comes: the former one is only taken off.
    const uint32_t dejaLa = Rencontre(eleve, q, {legal});
    const uint32_t detachee = Rencontre(eleve, q, {ancien, legal});
    const uint32_t remplacee = Rencontre(eleve, autre, {ancien});
    const uint32_t seule = Rencontre(eleve, q, {ancien});
    Direct->MAJDElevePourSession(eleve, Session, 3);
    EXPECT_EQ(Vue(dejaLa).Responsables, std::vector<uint32_t>{legal});
    EXPECT_EQ(Vue(detachee).Responsables, std::vector<uint32_t>{legal});
    EXPECT_EQ(Vue(remplacee).Responsables, std::vector<uint32_t>{legal});
    EXPECT_FALSE(Base->XiRencontre->Existe(seule));
    EXPECT_EQ(Base->XiRencontre->RencontresDEleveDansSession(eleve, Session).size(), 3);
}

// Three subjects with guardians received apart: six meetings, each guardian's paired with
// the other's of the same subject.
TEST_F(TEssaiGenerationRencontres, TroisMatieresResponsablesSeparesSixRencontres) {
    const uint32_t geo = MatiereEssai(*Base, u"GEO"_s);
    Cours(geo, A, Pl);
    Modifier([&](TypeSessionRencontre &S) { S.ChoixMatiereRencontre = GCMR_NMatieresNRencontres; });
    Separer(Anne, true);
    Direct->MAJDElevePourSession(Anne, Session, 3);
    std::map<uint32_t, std::vector<uint32_t>> parMatiere;
    for (const uint32_t m :
         Base->XiRencontre->RencontresDeSessionEleveProfesseur(Session, Anne, Pl)) {
        const TypeVue v = Vue(m);
        ASSERT_EQ(v.Matieres.size(), 1u);
        ASSERT_EQ(v.Responsables.size(), 1u);
        parMatiere[v.Matieres[0]].push_back(v.Responsables[0]);
    }
    ASSERT_EQ(parMatiere.size(), 3u);
    for (auto &[matiere, responsables] : parMatiere) {
        std::sort(responsables.begin(), responsables.end());
        EXPECT_EQ(responsables, Deux()) << matiere;
    }
    // Once more: nothing to change.
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    Direct->MAJDElevePourSession(Anne, Session, 3);
    EXPECT_EQ(Ecart(avant), QString());
    // Received together again: merged into one meeting per subject with both.
    Separer(Anne, false);
    Direct->MAJDElevePourSession(Anne, Session, 3);
    for (const uint32_t m :
         Base->XiRencontre->RencontresDeSessionEleveProfesseur(Session, Anne, Pl))
        EXPECT_EQ(Vue(m).Responsables, Deux());
    EXPECT_EQ(Base->XiRencontre->RencontresDeSessionEleveProfesseur(Session, Anne, Pl).size(), 3);
}

// The surplus of a pair goes unless made by hand; the duration doubles for a teacher of
// several subjects when the session asks.
TEST_F(TEssaiGenerationRencontres, SurplusEtDuree) {
    Modifier([&](TypeSessionRencontre &S) {
        S.DoublerDureeRencontreParDefaut = true;
        S.DureeRencontreParDefaut = 10;
    });
    const uint32_t gardee = Rencontre(Anne, Pm, {R1, R2});
    const uint32_t enTrop = Rencontre(Anne, Pm, {R1, R2});
    const uint32_t manuelle = Rencontre(Anne, Pl, {R1, R2}, true);
    const uint32_t aussi = Rencontre(Anne, Pl, {R1, R2}, true);
    Direct->MAJDElevePourSession(Anne, Session, 3);
    EXPECT_TRUE(Base->XiRencontre->Existe(gardee));
    EXPECT_FALSE(Base->XiRencontre->Existe(enTrop));
    EXPECT_TRUE(Base->XiRencontre->Existe(manuelle));
    EXPECT_TRUE(Base->XiRencontre->Existe(aussi));
    EXPECT_EQ(Vue(gardee).Matieres, std::vector<uint32_t>{Maths});
    // Pl's new meetings would be doubled; Pm teaches one subject.
    Direct->Supprimer(TCardinalDynArray{manuelle, aussi});
    Direct->MAJDElevePourSession(Anne, Session, 3);
    const TCardinalDynArray dePl =
        Base->XiRencontre->RencontresDeSessionEleveProfesseur(Session, Anne, Pl);
    ASSERT_EQ(dePl.size(), 1);
    EXPECT_EQ(Base->XiRencontre->DureeDeRencontre(dePl[0]), 20u);
}

// A class leaving the session takes all its pupils' meetings with it, and the availability
// rows of the guardians who come for no other child.
TEST_F(TEssaiGenerationRencontres, ClasseQuiQuitteLaSession) {
    Outils->Inviter(B, Session);
    const uint32_t r3 = Outils->Responsable();
    Outils->Parente(Chloe, R1, 1); // R1 comes for Chloé in 6B as well
    Outils->Parente(Anne, r3, 0);
    Rencontre(Chloe, Pm, {R1});
    const uint32_t manuelle = Rencontre(Anne, Pm, {R1, R2}, true);
    Rencontre(Anne, Pl, {R1, R2});
    const auto disponibilite = [&](uint32_t AResponsable) {
        TypeDisponibiliteRencontre d{};
        d.NumeroSessionRencontre = Session;
        d.GenreElement = GR_Responsable;
        d.NumeroElement = AResponsable;
        return Base->XiDisponibiliteRencontre->Creer(d);
    };
    const uint32_t d1 = disponibilite(R1), d2 = disponibilite(R2);
    Base->XiRelationClasseSessionRencontre->Supprimer(
        TCardinalDynArray{Base->XiRelationClasseSessionRencontre->NumeroRelation(Session, A)});
    Direct->ActualiserDeClassePourSession(A, Session);
    EXPECT_TRUE(Base->XiRencontre->RencontresDEleveDansSession(Anne, Session).isEmpty());
    EXPECT_FALSE(Base->XiRencontre->Existe(manuelle));
    EXPECT_TRUE(Base->XiDisponibiliteRencontre->Existe(d1));
    EXPECT_FALSE(Base->XiDisponibiliteRencontre->Existe(d2));
    EXPECT_EQ(Base->XiRencontre->RencontresDEleveDansSession(Chloe, Session).size(), 1);
    EXPECT_THROW(Direct->ActualiserDeClassePourSession(999, Session), EExceptionArticleInexistant);
    EXPECT_THROW(Direct->ActualiserDeClassePourSession(A, 999), EExceptionArticleInexistant);
}

// The session's refresh drops the automatic meetings of a teacher who no longer teaches the
// pupil, keeps the hand-made ones, and generates for each class of the session.
TEST_F(TEssaiGenerationRencontres, ActualiserLaSession) {
    const uint32_t parti = Outils->Professeur();
    Rencontre(Anne, parti, {R1, R2});
    const uint32_t manuelle = Rencontre(Anne, parti, {R1, R2}, true);
    Direct->ActualiserDeSession(Session);
    // Numbers are reused by the meetings made afterwards: the pair's meetings tell.
    EXPECT_EQ(Base->XiRencontre->RencontresDeSessionEleveProfesseur(Session, Anne, parti),
              TCardinalDynArray{manuelle});
    EXPECT_EQ(Base->XiRencontre->RencontresDeSessionEleveProfesseur(Session, Anne, Pm).size(), 1);
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    Direct->ActualiserDeSession(Session);
    EXPECT_EQ(Ecart(avant), QString());

    // Without classes only the meetings without courses go.
    const uint32_t vide = Outils->Session(J(2018, 9, 13));
    const uint32_t sansCours = Base->XiRencontre->Creer(Outils->Nouvelle(vide, Anne, parti));
    const uint32_t avecCours = Base->XiRencontre->Creer(Outils->Nouvelle(vide, Anne, Pm));
    Direct->ActualiserDeSession(vide);
    EXPECT_FALSE(Base->XiRencontre->Existe(sansCours));
    EXPECT_TRUE(Base->XiRencontre->Existe(avecCours));
    EXPECT_EQ(Base->XiRencontre->RencontresDeSession(vide).size(), 1);
}

// The preferred subject of a teacher counts only when he teaches it to the pupil; otherwise
// the subject taught most. A principal teacher's meetings last twice as long when asked.
TEST_F(TEssaiGenerationRencontres, MatierePreferenceEtProfesseurPrincipal) {
    Modifier([&](TypeSessionRencontre &S) {
        S.ChoixMatiereRencontre = GCMR_PreferentielleProf;
        S.DoublerDureeRencontrePPx = true;
    });
    Base->XiRelationClassePP->Creer(TypeRelationClassePP{0, A, Pm});
    struct Cas {
        const char *Nom;
        uint32_t Preferee;
        uint32_t Attendue;
    };
    const Cas cas[] = {
        {"enseignée", Histoire, Histoire},
        {"vide", Base->XiMatiere->NumeroMatiereVide(), Francais},
        {"pas enseignée à l'élève", Maths, Francais},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Nom);
        for (const uint32_t m : Base->XiRencontre->RencontresDeSession(Session)) {
            const uint32_t une[] = {m};
            Direct->Supprimer(une);
        }
        TypeProfesseur p = Base->XiProfesseur->GetExistant(Pl);
        p.NumeroMatierePref = c.Preferee;
        Base->XiProfesseur->Modifier(Pl, p);
        Direct->MAJDElevePourSession(Anne, Session, 3);
        const TCardinalDynArray dePl =
            Base->XiRencontre->RencontresDeSessionEleveProfesseur(Session, Anne, Pl);
        ASSERT_EQ(dePl.size(), 1);
        EXPECT_EQ(Vue(dePl[0]).Matieres, std::vector<uint32_t>{c.Attendue});
        EXPECT_EQ(Base->XiRencontre->DureeDeRencontre(dePl[0]), 5u);
        const TCardinalDynArray dePm =
            Base->XiRencontre->RencontresDeSessionEleveProfesseur(Session, Anne, Pm);
        ASSERT_EQ(dePm.size(), 1);
        EXPECT_EQ(Base->XiRencontre->DureeDeRencontre(dePm[0]), 10u);
    }
}

// A refresh refused at its very last change, on its last pupil, leaves the base as it was:
// the meetings made for the pupils before, and the meeting without courses deleted first.
TEST_F(TEssaiGenerationRencontres, UnRefusSurLeDernierEleveAnnuleToutLeRafraichissement) {
    const uint32_t fanny = Base->CreerEleve(u"Fanny"_s);
    Dans(fanny, A, A1, Debut, Fin);
    Outils->Parente(fanny, Outils->Responsable(), 1);
    const uint32_t parti = Outils->Professeur();
    const TPtr<TResponsablesRencontreEnPanne> panne =
        ::Creer<TResponsablesRencontreEnPanne>(&Services->Liste, Base.get());
    // A run without refusal tells how many guardian rows the refresh writes.
    Rencontre(Anne, parti, {R1, R2});
    Direct->ActualiserDeSession(Session);
    const std::vector<uint32_t> eleves = panne->Eleves;
    ASSERT_FALSE(eleves.empty());
    ASSERT_EQ(eleves.front(), Anne);
    ASSERT_EQ(eleves.back(), fanny);
    EXPECT_TRUE(
        Base->XiRencontre->RencontresDeSessionEleveProfesseur(Session, Anne, parti).isEmpty());

    SupprimerRencontresDeSession();
    Rencontre(Anne, parti, {R1, R2});
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    panne->Eleves.clear();
    panne->PanneAuAppel = eleves.size();
    EXPECT_THROW(Direct->ActualiserDeSession(Session), EOperationNonApplicable);
    EXPECT_EQ(panne->Eleves, eleves);
    EXPECT_EQ(Ecart(avant), QString());
    // The same for the refresh of the class alone.
    panne->Eleves.clear();
    EXPECT_THROW(Direct->ActualiserDeClassePourSession(A, Session), EOperationNonApplicable);
    EXPECT_EQ(Ecart(avant), QString());
}

// A teacher absent the whole session's day, in a session leaving absent teachers out, is
// wished no meeting: on the meeting made and on the one already there. Pm and Pl are absent
// on Wednesday 12 September (the year's places 90 to 99).
TEST_F(TEssaiGenerationRencontres, ProfesseurAbsentPasDeRencontre) {
    TypeMotifAbsenceRessource maladie{};
    maladie.Libelle = u"Maladie"_s;
    maladie.OrigineCreation = OCMAR_Pre_Maladie;
    maladie.StatutMotif[int(GR::Professeur)] = smPersonnel;
    TypeAbsenceRessource absence{};
    absence.GenreRessource = GR::Professeur;
    absence.NumeroMotif = Base->XiMotifAbsenceRessource->Creer(maladie);
    absence.PlaceDebut = 90;
    absence.PlaceFin = 99;
    for (const uint32_t p : {Pm, Pl}) {
        absence.NumeroRessource = p;
        Base->XiAbsenceRessource->Creer(absence);
    }
    // Wished by both sides, a meeting is held unless the teacher's wish is taken away.
    const TypeVoeuRencontre parDefaut = Souhaite;
    Modifier([&](TypeSessionRencontre &S) {
        S.VoeuDefautProfesseurs = parDefaut;
        S.VoeuDefautResponsables = parDefaut;
    });
    const struct {
        bool SansAbsents;
        TypeVoeuRencontre Attendu;
    } cas[] = {{false, parDefaut}, {true, PasRencontre}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.SansAbsents);
        SupprimerRencontresDeSession();
        Modifier([&](TypeSessionRencontre &S) { S.SansProfesseurAbsent = c.SansAbsents; });
        TypeRencontre r = Outils->Nouvelle(Session, Anne, Pm);
        r.VoeuProfesseur = parDefaut;
        const uint32_t existante = Base->XiRencontre->Creer(r);
        Outils->Assister(existante, R1);
        Outils->Assister(existante, R2);
        Direct->MAJDElevePourSession(Anne, Session, 3);
        EXPECT_EQ(Base->XiRencontre->GetExistant(existante).VoeuProfesseur, c.Attendu);
        const TCardinalDynArray dePl =
            Base->XiRencontre->RencontresDeSessionEleveProfesseur(Session, Anne, Pl);
        ASSERT_EQ(dePl.size(), 1);
        EXPECT_EQ(Base->XiRencontre->GetExistant(dePl[0]).VoeuProfesseur, c.Attendu);
        EXPECT_EQ(Base->XiRencontre->GetExistant(dePl[0]).EstIndispensable,
                  c.Attendu != PasRencontre);
    }
}

// The subject the user chose to show on a meeting comes back on the row of the subject the
// generation keeps, whichever row showed it.
TEST_F(TEssaiGenerationRencontres, LaMatiereMontreeRevient) {
    using Lignes = std::vector<std::pair<uint32_t, uint32_t>>;
    const struct {
        const char *Nom;
        uint32_t Matiere, Montree;
        Lignes Attendu;
    } cas[] = {
        {"sur une ligne sans matière", 0, Histoire, {{Maths, Histoire}}},
        {"sur une matière que Pm n'enseigne pas", Francais, Histoire, {{Maths, Histoire}}},
        {"sur la matière gardée", Maths, Histoire, {{Maths, Histoire}}},
        {"rien de montré", 0, 0, {{Maths, 0}}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Nom);
        SupprimerRencontresDeSession();
        const uint32_t m = Rencontre(Anne, Pm, {R1, R2});
        Base->XiRelationRencontreMatiere->Creer(
            TypeRelationRencontreMatiere{0, m, c.Matiere, c.Montree});
        Direct->MAJDElevePourSession(Anne, Session, 3);
        ASSERT_TRUE(Base->XiRencontre->Existe(m));
        EXPECT_EQ(LignesMatieres(m), c.Attendu);
        const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
        Direct->MAJDElevePourSession(Anne, Session, 3);
        EXPECT_EQ(Ecart(avant), QString());
    }
}

// A session's refresh shares the team of pupils in the same classes and parts only: a
// teacher of half of 6A meets the pupils of that half.
TEST_F(TEssaiGenerationRencontres, LesElevesDUneMemePartiePartagentLeurEquipe) {
    const uint32_t fanny = Base->CreerEleve(u"Fanny"_s), gaelle = Base->CreerEleve(u"Gaëlle"_s);
    Dans(fanny, A, A2, Debut, Fin);
    Dans(gaelle, A, A1, Debut, Fin);
    for (const uint32_t e : {fanny, gaelle}) Outils->Parente(e, Outils->Responsable(), 1);
    const uint32_t pa = Outils->Professeur();
    const uint32_t demiGroupe =
        CreerCours(*Base, DomainePlein, [&](TypeCours &C) { C.NumeroMatiere = Histoire; });
    LierAuCours(*Base, demiGroupe, GR::PartieDivision, A1);
    LierAuCours(*Base, demiGroupe, GR::Professeur, pa);
    Direct->ActualiserDeSession(Session);
    const struct {
        uint32_t Eleve;
        size_t AvecPa;
    } cas[] = {{Anne, 1}, {gaelle, 1}, {fanny, 0}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Eleve);
        EXPECT_EQ(
            size_t(
                Base->XiRencontre->RencontresDeSessionEleveProfesseur(Session, c.Eleve, pa).size()),
            c.AvecPa);
        EXPECT_EQ(
            Base->XiRencontre->RencontresDeSessionEleveProfesseur(Session, c.Eleve, Pm).size(), 1);
    }
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    Direct->ActualiserDeSession(Session);
    EXPECT_EQ(Ecart(avant), QString());
}

// Received apart from now on, a pupil's meetings held with both guardians are split: one
// meeting per guardian and teacher, the copies counted as the pair's own.
TEST_F(TEssaiGenerationRencontres, UneRencontreAvecLesDeuxEstSepareeEnDeux) {
    Rencontre(Anne, Pm, {R1, R2});
    Rencontre(Anne, Pl, {R1, R2});
    Separer(Anne, true);
    Direct->MAJDElevePourSession(Anne, Session, 3);
    for (const uint32_t p : {Pm, Pl}) {
        SCOPED_TRACE(p);
        std::vector<uint32_t> responsables;
        for (const uint32_t m :
             Base->XiRencontre->RencontresDeSessionEleveProfesseur(Session, Anne, p)) {
            const TypeVue v = Vue(m);
            ASSERT_EQ(v.Responsables.size(), 1u);
            responsables.push_back(v.Responsables[0]);
        }
        std::sort(responsables.begin(), responsables.end());
        EXPECT_EQ(responsables, Deux());
    }
}

} // namespace
