/*
 * Checks agenda events and the two tables that say who receives them: by entity, such as a class
 * or a group, and by single person. Numbers in these rows have a meaning only together with a
 * kind, which selects the table where the number is checked. The fixture opens a fresh base and
 * its helpers write one row per call, so a refused row surfaces as an exception in the test
 * itself. Events are created before their recipients, and while recipients remain a checked
 * deletion of the event is refused.
 */
#include "school/agenda/FamilleEvenementAgenda.h"
#include "school/agenda/InternetEvenement.h"
#include "school/agenda/InternetEvenementDestinataireEntite.h"
#include "school/agenda/InternetEvenementDestinataireIndividu.h"
#include "school/agenda/Rencontre.h"
#include "school/agenda/SessionRencontre.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Groupe.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"
#include "school/types/GenresInternet.h"
#include "school/types/GenresVieScolaire.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Base comes first because the table references below are bound to its members during
// construction.
struct TEvenementsEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiInternetEvenement &Evenements = *Base->XiInternetEvenement;
    TXiInternetEvenementDestinataireEntite &Entites = *Base->XiInternetEvenementDestinataireEntite;
    TXiInternetEvenementDestinataireIndividu &Individus =
        *Base->XiInternetEvenementDestinataireIndividu;

    // Starts and ends at the same moment; a test that does not care about publication gets a
    // published event.
    uint32_t Evenement(const QString &ATitre, bool APublie = true, TDateTime ADebut = 44500) {
        TypeInternetEvenement r;
        Evenements.ValeursParDefautDe(r);
        r.Titre = ATitre;
        r.Publie = APublie;
        r.DateHeureDebut = r.DateHeureFin = ADebut;
        return Evenements.Creer(r);
    }
    // Both name fields receive the same text, so the helper works whichever of them the table
    // reads.
    uint32_t Groupe(const QString &ANom) {
        TypeGroupe r;
        Base->XiGroupe->ValeursParDefautDe(r);
        r.NomTav = r.NomDorvane = ANom;
        return Base->XiGroupe->Creer(r);
    }
    uint32_t Entite(uint32_t AEvenement, TypeGenreInternetEntite AGenre, uint32_t AEntite,
                    TypeGenreInternetIndividu ADestinataire) {
        // The leading 0 stands where the row's own number goes; the number to use afterwards is
        // the one Creer returns.
        return Entites.Creer(
            TypeInternetEvenementDestinataireEntite{0, AEvenement, AGenre, AEntite, ADestinataire});
    }
    uint32_t Individu(uint32_t AEvenement, TypeGenreInternetIndividu AGenre, uint32_t AIndividu) {
        return Individus.Creer(TypeInternetEvenementDestinataireIndividu{
            0, AEvenement, AGenre, AIndividu, false, false, QString()});
    }
};
} // namespace

// Follows one record through several states. Since r is reused, each step depends on the fields
// left by the step before, and reading the defaults again resets it.
TEST_F(TEvenementsEssai, FamilleEtReferencesParGenre) {
    TypeInternetEvenement r;
    Evenements.ValeursParDefautDe(r);
    EXPECT_EQ(r.Genre, GIE_Autres);
    EXPECT_EQ(r.NumeroFamille, 0u);
    // Family 0 is accepted and simply means that the default colour applies.
    const uint32_t sansFamille = Evenements.Creer(r);
    EXPECT_EQ(Evenements.CouleurDEvenement(sansFamille),
              TXiFamilleEvenementAgenda::CouleurParDefaut());

    const uint32_t etablissement = Base->XiFamilleEvenementAgenda->Creer(
        TypeFamilleEvenementAgenda{0, OCFEA_Etablissement, u"Établissement"_s, 0x00FF00});
    // The defaults depend on the base: now that an establishment family exists, new events are
    // attached to it. A record filled earlier would still hold 0.
    Evenements.ValeursParDefautDe(r);
    EXPECT_EQ(r.NumeroFamille, etablissement);
    const uint32_t avecFamille = Evenements.Creer(r);
    EXPECT_EQ(Evenements.FamilleDEvenement(avecFamille), etablissement);
    EXPECT_EQ(Evenements.CouleurDEvenement(avecFamille), TColor(0x00FF00));
    EXPECT_EQ(Evenements.EvenementsDeFamille(etablissement), TableauCardinal({avecFamille}));
    // Zero is allowed but an unknown number is not, so 999 is refused.
    r.NumeroFamille = 999;
    EXPECT_THROW(Evenements.Creer(r), EExceptionReferencementInvalide);

    // An ordinary event names no table; a meeting event names a meeting or nothing.
    Evenements.ValeursParDefautDe(r);
    // The number is accepted unchecked here, and the same value is refused two lines further on,
    // once the kind makes it a meeting number.
    r.NumeroRessourceAgenda = 12345;
    EXPECT_NE(Evenements.Creer(r), 0u);
    r.Genre = GIE_Rencontre;
    EXPECT_THROW(Evenements.Creer(r), EExceptionReferencementInvalide);
    r.NumeroRessourceAgenda = 0;
    EXPECT_NE(Evenements.Creer(r), 0u);

    TypeSessionRencontre s;
    Base->XiSessionRencontre->ValeursParDefautDe(s);
    s.Libelle = u"Soirée"_s;
    TypeRencontre m;
    Base->XiRencontre->ValeursParDefautDe(m);
    m.NumeroSessionRencontre = Base->XiSessionRencontre->Creer(s);
    m.NumeroEleve = Base->CreerEleve(u"Durand"_s);
    m.NumeroProfesseur = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"A"_s));
    // The kind is still that of a meeting, so this number must exist in the meeting table.
    r.NumeroRessourceAgenda = Base->XiRencontre->Creer(m);
    const uint32_t rencontre = Evenements.Creer(r);
    // Two events: the one that names no meeting and the one just created. The refused attempt left
    // no row behind.
    EXPECT_EQ(Evenements.EvenementsDeGenre(GIE_Rencontre).size(), 2);
    EXPECT_TRUE(Evenements.EvenementsDeGenre(GIE_Rencontre).contains(rencontre));
    EXPECT_TRUE(Evenements.EvenementsConseilsDeClasse().isEmpty());
    // The meeting is held by its event.
    EXPECT_THROW(Base->XiRencontre->Supprimer(TableauCardinal({r.NumeroRessourceAgenda})),
                 EExceptionReferencementArticleSurSuppression);

    // The author, by its genre.
    r.GenreIndividu = GIA_Professeur;
    // The author is checked like the resource: for a teacher the number must exist among the
    // teachers.
    r.NumeroIndividu = 999;
    EXPECT_THROW(Evenements.Creer(r), EExceptionReferencementInvalide);
    r.NumeroIndividu = m.NumeroProfesseur;
    const uint32_t ecrit = Evenements.Creer(r);
    // The earlier events were written before the author was set, so just the last one is found.
    EXPECT_EQ(Evenements.EvenementsDAuteur(m.NumeroProfesseur, GIA_Professeur),
              TableauCardinal({ecrit}));
    // The same number under another kind of author is somebody else, so nothing is found.
    EXPECT_TRUE(Evenements.EvenementsDAuteur(m.NumeroProfesseur, GIA_Personnel).isEmpty());

    EXPECT_EQ(TXiInternetEvenement::LibelleConseilDeClasse(), u"Conseil de classe"_s);
    // Reading an absent event does not raise: it counts as unpublished and its start is 0.
    EXPECT_FALSE(Evenements.EstPublie(999));
    EXPECT_EQ(Evenements.DateHeureDebutDEvenement(999), 0.0);
    EXPECT_EQ(Evenements.CommentaireDEvenement(999), QString());
}

// A recipient row says which people of which entity an event is for, for example the parents of
// class 3A.
TEST_F(TEvenementsEssai, DestinatairesParEntite) {
    const uint32_t sortie = Evenement(u"Sortie"_s);
    const uint32_t classe = Base->CreerClasse(u"3A"_s);
    const uint32_t groupe = Groupe(u"Latin"_s);

    const uint32_t eleves = Entite(sortie, InternetEntite_Classe, classe, InternetIndividu_Eleve);
    // Same event and same class, but another kind of person, which makes it a separate row.
    // Repeating all four values, as the next call does, is refused.
    const uint32_t parents = Entite(sortie, InternetEntite_Classe, classe, InternetIndividu_Parent);
    EXPECT_THROW(Entite(sortie, InternetEntite_Classe, classe, InternetIndividu_Eleve),
                 EExceptionCreationImpossible);
    const uint32_t parentsGroupe =
        Entite(sortie, InternetEntite_Groupe, groupe, InternetIndividu_Parent);
    // The entity is checked in the table of its kind.
    EXPECT_THROW(
        Entite(sortie, InternetEntite_Groupe, classe + groupe + 100, InternetIndividu_Eleve),
        EExceptionReferencementInvalide);
    // The class exists, so the refusal comes from the missing event.
    EXPECT_THROW(Entite(999, InternetEntite_Classe, classe, InternetIndividu_Professeur),
                 EExceptionReferencementInvalide);

    const uint32_t autre = Evenement(u"Autre"_s);
    // Pupils of the same group, but for another event: the parents requested for the first event
    // must not leak into this one.
    Entite(autre, InternetEntite_Groupe, groupe, InternetIndividu_Eleve);
    const TypeGenresInternetIndividu genres = Entites.GenresDestinatairesDEvenement(autre);
    EXPECT_TRUE(genres.Contient(InternetIndividu_Eleve));
    EXPECT_FALSE(genres.Contient(InternetIndividu_Parent));

    // A class for pupils and a group for parents: the two bits, held in one byte.
    Entites.Supprimer(TableauCardinal({parents}));
    // After the deletion above, the pupils come from the class and the parents from the group, so
    // the set has to be gathered over several rows.
    const TypeGenresInternetIndividu deux = Entites.GenresDestinatairesDEvenement(sortie);
    EXPECT_EQ(deux.Octets()[0],
              uint8_t(1u << InternetIndividu_Eleve | 1u << InternetIndividu_Parent));
    // An unknown event gives an empty set, not an exception.
    EXPECT_TRUE(Entites.GenresDestinatairesDEvenement(999).EstVide());

    EXPECT_EQ(Entites.DestinatairesEntitesDEvenement(sortie),
              TableauCardinal({eleves, parentsGroupe}));
    EXPECT_EQ(Entites.DestinatairesDEntite(classe, InternetEntite_Classe),
              TableauCardinal({eleves}));
    // This method filters by kind of entity and the next one by kind of person. Both answer with
    // entity numbers, not row numbers, and find the group because the parents' row of the class is
    // gone.
    EXPECT_EQ(Entites.EntitesDEvenement(sortie, InternetEntite_Groupe), TableauCardinal({groupe}));
    EXPECT_EQ(Entites.EntitesDEvenementPourGenre(sortie, InternetIndividu_Parent),
              TableauCardinal({groupe}));
    // Two recipient rows still name this event, so the checked deletion refuses to orphan them.
    EXPECT_THROW(Evenements.Supprimer(TableauCardinal({sortie})),
                 EExceptionReferencementArticleSurSuppression);
}

// One pupil is linked to four events, each differing in one respect: published, draft, later
// deleted, and addressed to another kind of person.
TEST_F(TEvenementsEssai, EvenementsPubliesPourIndividu) {
    const uint32_t eleve = Base->CreerEleve(u"Durand"_s);
    const uint32_t publie = Evenement(u"Publié"_s, true);
    const uint32_t brouillon = Evenement(u"Brouillon"_s, false);
    const uint32_t supprime = Evenement(u"Supprimé"_s, true);
    const uint32_t autre = Evenement(u"Autre"_s, true);
    const uint32_t ligne = Individu(publie, InternetIndividu_Eleve, eleve);
    Individu(brouillon, InternetIndividu_Eleve, eleve);
    Individu(supprime, InternetIndividu_Eleve, eleve);
    // The same person under another kind of recipient is another recipient.
    Individu(autre, InternetIndividu_ParentEleve, eleve);
    // Event, kind and person form the key. The next call uses a new key but names a teacher that
    // does not exist, so it fails on the reference instead.
    EXPECT_THROW(Individu(publie, InternetIndividu_Eleve, eleve), EExceptionCreationImpossible);
    EXPECT_THROW(Individu(publie, InternetIndividu_Professeur, 999),
                 EExceptionReferencementInvalide);

    // The draft is left out because it is unpublished, and the last event because it is addressed
    // to another kind.
    EXPECT_EQ(Individus.EvenementsPubliesPourIndividu(eleve, InternetIndividu_Eleve),
              TableauCardinal({publie, supprime}));
    // An event gone without its recipients (an unchecked deletion, as a damaged base has).
    Evenements.SupprimerNumeros(TableauCardinal({supprime}));
    // The recipient row of the deleted event is still there, so the method has to skip rows whose
    // event no longer exists.
    EXPECT_EQ(Individus.EvenementsPubliesPourIndividu(eleve, InternetIndividu_Eleve),
              TableauCardinal({publie}));
    EXPECT_EQ(Individus.DestinatairesIndividusDEvenement(publie), TableauCardinal({ligne}));
    // Three rows for this kind, as this list looks at neither publication nor the existence of the
    // event.
    EXPECT_EQ(Individus.DestinationsDIndividu(eleve, InternetIndividu_Eleve).size(), 3);
    EXPECT_EQ(Evenements.EvenementsPublies(), TableauCardinal({publie, autre}));
    EXPECT_EQ(Evenements.EvenementsSelonPublication(false), TableauCardinal({brouillon}));
}
