/*
 * Checks how a pupil's orientation wish is modified through its service, on a small school of one
 * orientation, two establishments and two zones. Each case creates its own pupil and wish, edits a
 * copy of the row, passes it to the service and reads the table again. The tests cover the
 * coherence between establishment and zone, a refusal that must leave no trace, and the copying of
 * a wish into a council row after a favourable opinion.
 */
#include "services/classes/ServicesSuiteNiveauMinimaux.h"
#include "services/support/InstantaneBase.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/BaseEcoleEssai.h"
#include "school/etablissement/Etablissement.h"
#include "school/etablissement/Zone.h"
#include "school/suivi/Orientation.h"
#include "school/suivi/OrientationEleve.h"
#include "school/suivi/RelationOrientationEtablissement.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A pupil's wish for an orientation that establishment E teaches, E being in zone Z1; F
// teaches nothing and Z2 holds no establishment.
struct TEssaiOrientationEleve : ::testing::Test {
    // Declared before the list, so the base is destroyed after it; the destructor must therefore
    // detach the list from the base first.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceOrientationEleve> Service;
    uint32_t O = 0, Z1 = 0, Z2 = 0, E = 0, F = 0;

    TEssaiOrientationEleve() {
        Base->SetListeProxies(&Liste);
        Creer<TServicesSuiteNiveauMinimaux>(&Liste, Base.get());
        Service = Liste.GetService<IServiceOrientationEleve>();
        TypeOrientation o = Base->XiOrientation->Defaut();
        o.Libelle = u"Seconde générale"_s;
        O = Base->XiOrientation->Creer(o);
        TypeZone z = Base->XiZone->Defaut();
        z.Libelle = u"Nord"_s;
        Z1 = Base->XiZone->Creer(z);
        z.Libelle = u"Sud"_s;
        Z2 = Base->XiZone->Creer(z);
        TypeEtablissement e = Base->XiEtablissement->Defaut();
        e.Nom = u"Lycée Nord"_s;
        e.NumeroZone = Z1;
        E = Base->XiEtablissement->Creer(e);
        e.Nom = u"Collège Sud"_s;
        // The record is reused from the previous establishment, so its zone has to be cleared or F
        // would also lie in Z1.
        e.NumeroZone = 0;
        F = Base->XiEtablissement->Creer(e);
        // The only offer in the base. It makes E a valid choice for the orientation and F an
        // invalid one.
        Base->XiRelationOrientationEtablissement->Creer({0, O, E});
    }
    ~TEssaiOrientationEleve() override {
        Service = nullptr;
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    // Makes a new pupil at each call, so wishes of rank 1 made for different cases do not meet.
    // The wish starts coherent: E offers the orientation and lies in Z1.
    uint32_t Voeu(const QString &AEleve, TypeGenreOrientation AGenre) {
        TypeOrientationEleve w = Base->XiOrientationEleve->Defaut();
        w.NumeroEleve = Base->CreerEleve(AEleve);
        w.GenreOrientation = AGenre;
        w.Ordre = 1;
        w.NumeroOrientation = O;
        w.NumeroEtablissement = E;
        w.NumeroZone = Z1;
        return Base->XiOrientationEleve->Creer(w);
    }
    TypeOrientationEleve Ligne(uint32_t AVoeu) const {
        return Base->XiOrientationEleve->GetExistant(AVoeu);
    }
};

// The establishment and the zone are kept coherent and end the change: the comment is saved,
// the fields after them are not written.
TEST_F(TEssaiOrientationEleve, ModifierEtablissementEtZone) {
    // The expected establishment and zone are pointers to fixture members, resolved through this
    // when compared. A null pointer stands for an expected number of 0.
    struct TCas {
        const char *nom;
        std::function<void(TypeOrientationEleve &)> changer;
        uint32_t TEssaiOrientationEleve::*etablissement; // nullptr: none
        uint32_t TEssaiOrientationEleve::*zone;
        TypeReponseParent acceptation;
    };
    using T = TEssaiOrientationEleve;
    // Clearing the establishment clears the zone too. Choosing F, which does not offer the
    // orientation, leaves E and Z1 in place. Choosing Z2, where E does not lie, keeps Z2 and
    // clears the establishment. With the choices unchanged, the parents' answer gets written.
    const TCas cas[] = {
        {"sans établissement", [](TypeOrientationEleve &R) { R.NumeroEtablissement = 0; }, nullptr,
         nullptr, TRP_Aucune},
        {"établissement qui n'offre pas l'orientation",
         [this](TypeOrientationEleve &R) { R.NumeroEtablissement = F; }, &T::E, &T::Z1, TRP_Aucune},
        {"zone d'aucun de ses établissements",
         [this](TypeOrientationEleve &R) { R.NumeroZone = Z2; }, nullptr, &T::Z2, TRP_Aucune},
        {"mêmes choix: le reste est écrit", [](TypeOrientationEleve &) {}, &T::E, &T::Z1,
         TRP_Refus},
    };
    int k = 0;
    for (const TCas &c : cas) {
        const uint32_t w = Voeu(u"Élève %1"_s.arg(++k), CO_DemandeFamilleT2);
        TypeOrientationEleve r = Ligne(w);
        // Cleared so that the later comparison shows the service putting the row's number back
        // into the caller's record.
        r.Ident = 0;
        r.Commentaire = u"vu en conseil"_s;
        // Tells whether writing went past the establishment and the zone: the refusal reaches the
        // table only in the last case, the others keep the answer the wish was created with.
        r.AcceptationDesParents = TRP_Refus;
        c.changer(r);
        Service->Modifier(w, r, false);
        const TypeOrientationEleve apres = Ligne(w);
        EXPECT_EQ(r.Ident, apres.Ident) << c.nom;
        EXPECT_EQ(apres.Commentaire, u"vu en conseil"_s) << c.nom;
        EXPECT_EQ(apres.NumeroEtablissement, c.etablissement ? this->*c.etablissement : 0u)
            << c.nom;
        EXPECT_EQ(apres.NumeroZone, c.zone ? this->*c.zone : 0u) << c.nom;
        EXPECT_EQ(apres.AcceptationDesParents, c.acceptation) << c.nom;
        EXPECT_EQ(apres.NumeroOrientation, O) << c.nom;
    }
}

// A choice this stand-in does not carry refuses, and the comment goes back with the rest.
TEST_F(TEssaiOrientationEleve, ModifierOrientationRefuseSansTrace) {
    const uint32_t w = Voeu(u"Martin"_s, CO_DemandeFamilleT2);
    TypeOrientationEleve r = Ligne(w);
    r.NumeroOrientation = 0;
    r.Commentaire = u"changement"_s;
    // Taken after the wish is created, so an empty difference means that the comment, sent in the
    // same record as the refused choice, was not kept either.
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    EXPECT_THROW(Service->Modifier(w, r, false), EOperationNonApplicable);
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    // No wish bears this number, so the call fails on the missing row and not on the choice.
    EXPECT_THROW(Service->Modifier(w + 100, r, false), EExceptionArticleInexistant);
}

// A favourable opinion that changes no choice fills the pupil's council row of rank 1, made
// when missing, left when it already names an orientation.
TEST_F(TEssaiOrientationEleve, AvisFavorablePromeutLeVoeu) {
    struct TCas {
        const char *nom;
        TypeGenreOrientation genre;
        TypeGenreOrientation cible;
        bool cibleExistante;
        // Used only as a flag: any value but 0 makes the loop create another orientation and place
        // it in the council row.
        uint32_t orientationCible;
        TypeAvisOrientation avis;
        bool promu;
    };
    // A T3 request feeds the council's decision and a T2 request the council's opinion. The third
    // case has a council row already naming an orientation, and the fourth an opinion that is not
    // favourable; neither is promoted.
    const TCas cas[] = {
        {"demande T3", CO_DemandeFamilleT3, CO_DecisionConseil, false, 0, AVO_Favorable, true},
        {"demande T2, avis vide", CO_DemandeFamilleT2, CO_AvisConseil, true, 0, AVO_TresFavorable,
         true},
        {"demande T2, avis déjà choisi", CO_DemandeFamilleT2, CO_AvisConseil, true, 1,
         AVO_Favorable, false},
        {"avis réservé", CO_DemandeFamilleT3, CO_DecisionConseil, false, 0, AVO_Reserve, false},
    };
    int k = 0;
    for (const TCas &c : cas) {
        const uint32_t w = Voeu(u"Promu %1"_s.arg(++k), c.genre);
        const uint32_t eleve = Ligne(w).NumeroEleve;
        uint32_t autre = 0;
        if (c.orientationCible != 0) {
            TypeOrientation o = Base->XiOrientation->Defaut();
            o.Libelle = u"Autre %1"_s.arg(k);
            autre = Base->XiOrientation->Creer(o);
        }
        // For the second case the other orientation is still 0, so the council row exists but
        // names nothing and may be filled. In the third it names one and must stay as it is.
        if (c.cibleExistante) {
            TypeOrientationEleve cible = Base->XiOrientationEleve->Defaut();
            cible.NumeroEleve = eleve;
            cible.GenreOrientation = c.cible;
            cible.Ordre = 1;
            cible.NumeroOrientation = autre;
            Base->XiOrientationEleve->Creer(cible);
        }
        TypeOrientationEleve r = Ligne(w);
        // Only the opinion differs from the stored row; the orientation, establishment and zone
        // are sent back as read.
        r.AvisConseil = c.avis;
        Service->Modifier(w, r, false);
        EXPECT_EQ(Ligne(w).AvisConseil, c.avis) << c.nom;
        const uint32_t n = Base->XiOrientationEleve->NumeroDeEleveGenreOrdre(eleve, c.cible, 1);
        // The row must exist if the wish was promoted or if the case made the row itself. The
        // reserved opinion meets neither condition, so finding none is its expected result and the
        // loop moves on.
        ASSERT_EQ(n != 0, c.promu || c.cibleExistante) << c.nom;
        if (n == 0) continue;
        const TypeOrientationEleve cible = Ligne(n);
        // A promoted wish carries its orientation, establishment and zone together. Otherwise the
        // row keeps the other orientation, and the establishment and zone it never had stay at 0.
        EXPECT_EQ(cible.NumeroOrientation, c.promu ? O : autre) << c.nom;
        EXPECT_EQ(cible.NumeroEtablissement, c.promu ? E : 0u) << c.nom;
        EXPECT_EQ(cible.NumeroZone, c.promu ? Z1 : 0u) << c.nom;
    }
}

} // namespace
