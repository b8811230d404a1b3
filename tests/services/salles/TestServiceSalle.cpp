/*
 * Checks the rules that tie rooms to their groups, their site and their availabilities. The
 * fixture obtains the room and link services from a served test base, and its helpers build small
 * trees of rooms. Changes go through the services while the results are read from the tables, so a
 * refused call can be checked for leaving the stored value alone.
 */
#include "services/salles/ServiceSalle.h"
#include "services/salles/ServiceSite.h"

#include "services/support/BaseServieEssai.h"

#include "verify/contrats/ServiceDisponibilite.h"

#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/classes/Site.h"
#include "school/occupation/Disponibilite.h"

#include "data/base/ServicesBase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TSalles : ::testing::Test {
    // The order of these members matters: Base refers to an object held by Servie, and the service
    // pointers are obtained from Base.
    TBaseServie Servie;
    TBaseEcoleEssai &Base = *Servie.Base;
    TPtr<IServiceSalle> Salles = DonnerService<IServiceSalle>(Base);
    TPtr<IServiceRelationSalles> Relations = DonnerService<IServiceRelationSalles>(Base);

    void TearDown() override {
        Salles.reset();
        Relations.reset();
    }
    uint32_t Salle(const QString &ANom, int32_t AOccurences = 1) {
        uint32_t n = 0;
        Salles->Creer(ANom, n);
        // A new room already has one occurrence, so the change is asked for only when another
        // number is wanted.
        if (AOccurences != 1) Salles->ModifierNombreDOccurences(n, AOccurences);
        return n;
    }
    // Returns the number of the link, which is what a removal takes, not that of the room.
    uint32_t Lier(uint32_t AGroupe, uint32_t ASalle) {
        uint32_t r = 0;
        Relations->Creer(AGroupe, ASalle, 1, r);
        return r;
    }
};

} // namespace

// A new room has one occurrence on the default site; the table refuses a name taken.
TEST_F(TSalles, Creation) {
    const uint32_t s = Salle(u"B12"_s);
    const TypeSalle r = Base.XiSalle->GetExistant(s);
    EXPECT_EQ(r.Nom, u"B12"_s);
    EXPECT_EQ(r.NombreDOccurences, 1);
    EXPECT_EQ(r.NumeroSite, Base.XiSite->NumeroSitePrincipal());
    uint32_t autre = 0;
    // The name is still held by the first room, so the second creation must throw.
    EXPECT_ANY_THROW(Salles->Creer(u"B12"_s, autre));
}

// The occurrences of a room stay within 1 .. 100 and consistent with its group and members.
TEST_F(TSalles, NombreDOccurences) {
    const uint32_t groupe = Salle(u"G"_s, 3);
    const uint32_t a = Salle(u"A"_s), b = Salle(u"B"_s);
    Lier(groupe, a);
    Lier(groupe, b);
    const uint32_t seule = Salle(u"S"_s);
    struct Cas {
        const char *Nom;
        uint32_t Salle;
        int32_t Nombre;
        bool Accepte;
    };
    // The rows run in order on the same rooms. The group starts at 3 with two members of one
    // occurrence each: 3 again is accepted, 1 is refused, and the last row brings it down to 2,
    // one for each member.
    const Cas cas[] = {
        {"zéro", seule, 0, false},
        {"au-delà de 100", seule, 101, false},
        {"100", seule, 100, true},
        {"le même nombre", groupe, 3, true},
        {"moins que ses membres", groupe, 1, false},
        {"un membre devenu groupe", a, 2, false},
        {"le groupe garde ses membres", groupe, 2, true},
    };
    for (const Cas &c : cas) {
        // Read anew for each case, because an accepted row changes the value that a later refusal
        // must preserve.
        const int32_t avant = Base.XiSalle->GetNombreDOccurences(c.Salle);
        if (c.Accepte) {
            EXPECT_NO_THROW(Salles->ModifierNombreDOccurences(c.Salle, c.Nombre)) << c.Nom;
            EXPECT_EQ(Base.XiSalle->GetNombreDOccurences(c.Salle), c.Nombre) << c.Nom;
        } else {
            EXPECT_ANY_THROW(Salles->ModifierNombreDOccurences(c.Salle, c.Nombre)) << c.Nom;
            EXPECT_EQ(Base.XiSalle->GetNombreDOccurences(c.Salle), avant) << c.Nom;
        }
    }
}

// A group gives its site to every room below it, those of a member group included; a site
// that is no row is refused.
TEST_F(TSalles, SiteDesGroupes) {
    uint32_t annexe = 0;
    DonnerService<IServiceSite>(Base)->Creer(u"Annexe"_s, 0, annexe);
    // The tree has haut holding bas and b, and bas holding a, so a is reached only through a
    // member that is itself a group.
    const uint32_t haut = Salle(u"H"_s, 4), bas = Salle(u"G"_s, 2);
    const uint32_t a = Salle(u"A"_s), b = Salle(u"B"_s);
    Lier(haut, bas);
    Lier(bas, a);
    Lier(haut, b);
    Salles->ModifierSite(haut, annexe);
    for (const uint32_t s : {haut, bas, a, b}) EXPECT_EQ(Base.XiSalle->GetNumeroSite(s), annexe);
    // A member may still be given another site than its group's, and 0 is accepted as no site.
    Salles->ModifierSite(a, 0);
    EXPECT_EQ(Base.XiSalle->GetNumeroSite(a), 0u);
    EXPECT_ANY_THROW(Salles->ModifierSite(b, annexe + 100));
    // b keeps the site received from the group, as the refused number must not be stored.
    EXPECT_EQ(Base.XiSalle->GetNumeroSite(b), annexe);
}

// A member has no availability of its own while in its group and gets the group's back when
// it leaves; a link that would put a group inside itself is refused.
TEST_F(TSalles, MembresDesGroupes) {
    const uint32_t groupe = Salle(u"G"_s, 2), autre = Salle(u"H"_s, 2), a = Salle(u"A"_s);
    const TPtr<IServiceDisponibilite> dispos = DonnerService<IServiceDisponibilite>(Base);
    uint32_t d = 0;
    // The two unavailabilities start at different places, 0 for the room and 3 for the group, so
    // the one found at the end tells where it came from. The number in d is not used.
    dispos->Creer(GA_Salle, a, GD_IndisponibiliteDure, 0, 1, DomainePlein, d);
    dispos->Creer(GA_Salle, groupe, GD_IndisponibiliteDure, 3, 4, DomainePlein, d);
    const uint32_t lien = Lier(groupe, a);
    EXPECT_EQ(Base.XiRelationSalles->GetGroupeDeSalle(a), groupe);
    EXPECT_TRUE(Base.XiDisponibilite->NumerosDisponibilitesDeArticle(a, GA_Salle).isEmpty());
    uint32_t r = 0;
    EXPECT_ANY_THROW(Relations->Creer(autre, a, 1, r)) << "a room is in one group at most";
    // With autre now inside groupe, the opposite link would close the loop.
    Lier(groupe, autre);
    EXPECT_ANY_THROW(Relations->Creer(autre, groupe, 1, r)) << "a cycle";

    Relations->Supprimer(lien);
    EXPECT_EQ(Base.XiRelationSalles->GetGroupeDeSalle(a), 0u);
    // Exactly one row is expected, starting at 3: it is the group's, and the room's own row
    // starting at 0 has not come back.
    const TCardinalDynArray copie =
        Base.XiDisponibilite->NumerosDisponibilitesDeArticle(a, GA_Salle);
    ASSERT_EQ(copie.size(), 1);
    EXPECT_EQ(Base.XiDisponibilite->GetExistant(copie.first()).PlaceDebut, 3u);
}
