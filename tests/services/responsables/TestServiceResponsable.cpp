/*
 * Follows a guardian through creation, change and deletion, together with the rows that depend on
 * it: a contact row, a main credential and an ENT one, links, messages, letters and the traces
 * left online. Creation makes or receives the contact and credential rows, a change may swap them,
 * and deletion removes or detaches what refers to the guardian. The tests seed most dependent rows
 * straight through the tables, call the service, then inspect the tables again. Failures are
 * judged by comparing row counts before and after, completed by field checks. A journal in the
 * shared helper records the deletion steps and can make a chosen one fail.
 */
#include "services/responsables/ServicesResponsablesEssai.h"

#include "school/agenda/InternetEvenement.h"
#include "school/agenda/InternetEvenementDestinataireIndividu.h"
#include "school/agenda/RelationRencontreResponsable.h"
#include "school/communication/EtiquetteMessage.h"
#include "school/communication/InternetActualite.h"
#include "school/communication/InternetActualiteContenu.h"
#include "school/communication/InternetActualiteReponse.h"
#include "school/communication/InternetCategorie.h"
#include "school/communication/InternetRelationActualitePublicIndividu.h"
#include "school/communication/ListeDiffusion.h"
#include "school/communication/Message.h"
#include "school/communication/OrigineCreationInternetCategorie.h"
#include "school/communication/PossessionMessage.h"
#include "school/communication/RelationEtiquettePossessionMessage.h"
#include "school/communication/RelationListeDiffusionIndividu.h"
#include "school/communication/SMSEnvoye.h"
#include "school/communication/StatsUtilisateurInternet.h"
#include "school/conseils/RelationClasseResponsable.h"
#include "school/familles/RelationEleveResponsable.h"
#include "school/suivi/DocJointEleve.h"
#include "school/synchro/ClientsRestOAuth2.h"
#include "school/synchro/IdSourceIdentifiant.h"
#include "school/synchro/InfosConnexion.h"
#include "school/synchro/SourceIdentifiant.h"
#include "school/viescolaire/LettreEnvoyee.h"

#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct ServiceResponsable : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TServicesResponsablesEssai Services{*Base};
    IServiceResponsable &S = *Services.Responsables;

    uint32_t Creer(const QString &ANom, const QString &APrenoms, const QString &AAdresse1,
                   uint32_t ACivilite = 0) {
        uint32_t n = 0;
        S.Creer(ANom, APrenoms, AAdresse1, ACivilite, n);
        return n;
    }
    TypeResponsable Ligne(uint32_t A) const { return Base->XiResponsable->GetExistant(A); }
    TypeAuthentifiant Authentifiant(uint32_t A) const {
        return Base->XiAuthentifiant->GetExistant(A);
    }
    // The rows a failed operation must leave as they were.
    std::array<qsizetype, 4> Etat() const {
        // These are row counts, not contents: one row deleted and another created cancel out. The
        // tests that need more also compare the fields or look rows up by number.
        return {Base->XiResponsable->TousLesNumeros().size(),
                Base->XiCoordonnees->TousLesNumeros().size(),
                Base->XiAuthentifiant->TousLesNumeros().size(),
                Base->XiRelationClasseResponsable->TousLesNumeros().size()};
    }
};

} // namespace

TEST_F(ServiceResponsable, CreerFaitCoordonneesEtAuthentifiantsParDefaut) {
    // The address is null on purpose: a contact row must be made even when there is nothing to put
    // in it.
    const uint32_t r = Creer(u"Li"_s, u"Jean-Marc"_s, QString());
    const TypeResponsable l = Ligne(r);
    ASSERT_TRUE(Base->XiCoordonnees->Existe(l.NumeroCoordonnees));
    EXPECT_EQ(Base->XiCoordonnees->GetExistant(l.NumeroCoordonnees).Adresse1, QString());
    EXPECT_TRUE(l.EstExtrait);

    const TypeAuthentifiant principal = Authentifiant(l.NumeroAuthentifiant);
    EXPECT_EQ(principal.GenreAuthentifiant, GAut_Dizudo);
    EXPECT_EQ(principal.GenreConnexion, GConnex_Resp);
    // LI is the whole surname, and JEA the first three letters of Jean-Marc, all in capitals.
    EXPECT_EQ(ClairEssai(principal.Login), u"LIJEA"_s);
    EXPECT_EQ(ClairEssai(principal.MotDePasse).size(), 8);

    const TypeAuthentifiant ent = Authentifiant(l.NumeroAuthentifiantENT);
    EXPECT_EQ(ent.GenreAuthentifiant, GAut_ENT);
    // The ENT credential gets a 16-character login and an empty password, unlike the main one with
    // its 8-character password.
    EXPECT_EQ(ClairEssai(ent.Login).size(), 16);
    EXPECT_EQ(ClairEssai(ent.MotDePasse), QString());
    // No CAS credential is made at creation; 0 stands for none.
    EXPECT_EQ(l.NumeroAuthentifiantCAS, 0u);

    // A namesake at another address gets the next login.
    const uint32_t r2 = Creer(u"Li"_s, u"Jean-Marc"_s, u"2 rue Haute"_s);
    // LIJEA is already taken, so a 1 is appended. The different address is what lets the namesake
    // be created at all.
    EXPECT_EQ(ClairEssai(Authentifiant(Ligne(r2).NumeroAuthentifiant).Login), u"LIJEA1"_s);
}

TEST_F(ServiceResponsable, HomonymesRefusesAvantToutEcriture) {
    Creer(u"Martin"_s, u"Paul"_s, u"1 rue Basse"_s);
    struct Cas {
        const char16_t *Nom, *Prenoms, *Adresse;
        bool Homonyme;
    };
    // Surname, first names and address must all match for a homonym. The last two cases each
    // change one of them, the address and then the first name, and are accepted.
    const Cas cas[] = {
        {u"Martin", u"Paul", u"1 RUE BASSE", true}, // the address's case does not count
        {u"Martin", u"Paul", u"1 rue Basse", true},
        {u"Martin", u"Paul", u"3 rue Basse", false},
        {u"Martin", u"Pierre", u"1 rue Basse", false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(QString::fromUtf16(c.Adresse).toStdString());
        const auto avant = Etat();
        uint32_t n = 0;
        if (c.Homonyme) {
            EXPECT_THROW(S.Creer(QString::fromUtf16(c.Nom), QString::fromUtf16(c.Prenoms),
                                 QString::fromUtf16(c.Adresse), 0, n),
                         EHomonymeDetecte);
            // A refused creation must not leave a contact row or credentials behind, so the counts
            // are compared and not just the exception.
            EXPECT_EQ(Etat(), avant);
        } else {
            // An accepted creation is undone at once, so that each case is compared with the first
            // Martin alone and not with guardians left by earlier cases.
            FaireEtAnnuler(*Base, [&] {
                S.Creer(QString::fromUtf16(c.Nom), QString::fromUtf16(c.Prenoms),
                        QString::fromUtf16(c.Adresse), 0, n);
            });
            // n was filled by reference inside the lambda and keeps its value after the undo,
            // which shows that the creation did go through.
            EXPECT_NE(n, 0u);
        }
    }
}

TEST_F(ServiceResponsable, CreationCompleteHomonymeAnnuleCoordonneesEtAuthentifiants) {
    Creer(u"Martin"_s, u"Paul"_s, u"1 rue Basse"_s);
    const auto avant = Etat();
    // Here the caller supplies the contact row and both credentials itself, so the address to
    // compare comes from c and not from an argument of its own.
    TypeCoordonnees c = Base->XiCoordonnees->Defaut();
    c.Adresse1 = u"1 Rue basse"_s;
    TypeAuthentifiant a = Base->XiAuthentifiant->Defaut();
    a.GenreAuthentifiant = GAut_Dizudo;
    a.GenreConnexion = GConnex_Resp;
    a.Login = TypeLoginChiffre::Create(u"pmartin"_s);
    // The ENT credential is a copy of the main one with another kind, so both bear the login
    // pmartin. The second creation below accepts this pair.
    TypeAuthentifiant e = a;
    e.GenreAuthentifiant = GAut_ENT;
    uint32_t n = 0;
    EXPECT_THROW(S.CreerAvecInfosComplet(u"Martin"_s, u"Paul"_s, 0, QString(), 0, 0, 0,
                                         TXiResponsable::IdPrvAucun, true, 0, 0, 0, 0, QString(), c,
                                         a, e, false, n),
                 EHomonymeDetecte);
    // The contact row and the two credentials handed over must not remain once the homonym is
    // found.
    EXPECT_EQ(Etat(), avant);

    // Moving to number 5 lifts the refusal. The same c, a and e are used again, so the failed call
    // has not made them unusable.
    c.Adresse1 = u"5 rue Basse"_s;
    S.CreerAvecInfosComplet(u"Martin"_s, u"Paul"_s, 0, QString(), 0, 0, 0,
                            TXiResponsable::IdPrvAucun, true, 0, 0, 0, 0, u"Martin"_s, c, a, e,
                            false, n);
    const TypeResponsable l = Ligne(n);
    // The login supplied is kept as it is, where the short creation would have built one from the
    // name.
    EXPECT_EQ(ClairEssai(Authentifiant(l.NumeroAuthentifiant).Login), u"pmartin"_s);
    EXPECT_EQ(l.NomDeNaissance, u"Martin"_s); // a creation keeps it as given
    EXPECT_EQ(l.NumeroAuthentifiantCAS, 0u);
}

TEST_F(ServiceResponsable, ModifierSurModele) {
    const uint32_t r = Creer(u"Martin"_s, u"Paul"_s, u"1 rue Basse"_s);
    const uint32_t autre = Creer(u"Durand"_s, u"Anne"_s, u"2 rue Haute"_s);
    const TypeResponsable stocke = Ligne(r);

    // Its own name and address do not make it its own homonym; credential numbers naming
    // nothing keep the stored ones; a birth name equal to the name goes.
    TypeResponsable m = stocke;
    // Both numbers are cleared in the model, not in the table. ModifierSurModele fills the main
    // one back into m, as the check after the call shows, so m must be a variable the service can
    // write to.
    m.NumeroAuthentifiant = 0;
    m.NumeroAuthentifiantENT = 0;
    m.NomDeNaissance = u"Martin"_s;
    S.ModifierSurModele(r, m);
    EXPECT_EQ(Ligne(r).NumeroAuthentifiant, stocke.NumeroAuthentifiant);
    EXPECT_EQ(Ligne(r).NumeroAuthentifiantENT, stocke.NumeroAuthentifiantENT);
    EXPECT_EQ(Ligne(r).NomDeNaissance, QString());
    EXPECT_EQ(m.NumeroAuthentifiant, stocke.NumeroAuthentifiant); // the caller sees it

    m = Ligne(r);
    // The comparison with the surname heeds case: MARTIN differs from Martin and is therefore kept
    // as a birth name.
    m.NomDeNaissance = u"MARTIN"_s;
    S.ModifierSurModele(r, m);
    EXPECT_EQ(Ligne(r).NomDeNaissance, u"MARTIN"_s);

    // Another guardian's credential or contact row: refused, nothing changed.
    const auto avant = Etat();
    // The three fields are visited through pointers to members, so the same checks run for the
    // main credential, the ENT one and the contact row.
    for (const auto slot :
         {&TypeResponsable::NumeroAuthentifiant, &TypeResponsable::NumeroAuthentifiantENT,
          &TypeResponsable::NumeroCoordonnees}) {
        // The model is reloaded at each turn; otherwise the foreign number of the previous turn
        // would still be in it and could cause the refusal instead.
        m = Ligne(r);
        m.*slot = Ligne(autre).*slot;
        EXPECT_THROW(S.ModifierSurModele(r, m), EResultat);
        EXPECT_EQ(Ligne(r).*slot, stocke.*slot);
        EXPECT_EQ(Etat(), avant);
    }

    // A new credential of its own replaces the old one, which goes without a successor.
    TypeAuthentifiant a = Base->XiAuthentifiant->Defaut();
    a.GenreAuthentifiant = GAut_Dizudo;
    a.GenreConnexion = GConnex_Resp;
    a.Login = TypeLoginChiffre::Create(u"nouveau"_s);
    uint32_t neuf = 0;
    // The new credential is created on its own first, so for a moment there is one more row than
    // avant counted.
    Services.Authentifiants->Creer(a, neuf);
    m = Ligne(r);
    m.NumeroAuthentifiant = neuf;
    S.ModifierSurModele(r, m);
    EXPECT_EQ(Ligne(r).NumeroAuthentifiant, neuf);
    EXPECT_FALSE(Base->XiAuthentifiant->Existe(stocke.NumeroAuthentifiant));
    // One credential was added and the old one deleted, so the counts match again. If the deletion
    // had produced a successor, as it does in CredentielSupprimeDuDehorsRemplace, there would be
    // one too many.
    EXPECT_EQ(Etat(), avant);
}

TEST_F(ServiceResponsable, SupprimerAtteintToutDansLOrdre) {
    const uint32_t r = Creer(u"Martin"_s, u"Paul"_s, u"1 rue Basse"_s);
    // The numbers of the contact row and credentials are kept here, since they cannot be read from
    // the guardian's row once it is gone.
    const TypeResponsable l = Ligne(r);
    const uint32_t eleve = Base->CreerEleve(u"Martin"_s);
    // From here on, rows of several tables are tied to the guardian by hand: a pupil link, a
    // class, connection information, an outside identifier and a sent message. Each gives the
    // deletion something to remove.
    TypeRelationEleveResponsable lien = Base->XiRelationEleveResponsable->Defaut();
    lien.NumeroEleve = eleve;
    lien.NumeroResponsable = r;
    lien.ResponsableLegal = 1;
    Base->XiRelationEleveResponsable->Creer(lien);
    TypeRelationClasseResponsable delegue = Base->XiRelationClasseResponsable->Defaut();
    delegue.NumeroClasse = Base->CreerClasse(u"6A"_s);
    delegue.NumeroResponsable = r;
    Base->XiRelationClasseResponsable->Creer(delegue);
    TypeInfosConnexion infos = Base->XiInfosConnexion->Defaut();
    infos.GenreIndividu = GIA_Responsable;
    infos.NumeroIndividu = r;
    Base->XiInfosConnexion->Creer(infos);
    TypeSourceIdentifiant source{};
    source.Nom = u"ENT"_s;
    TypeIdSourceIdentifiant id{};
    id.GenreRessource = RP_Responsable;
    id.NumeroRessource = r;
    id.NumeroSourceIdentifiant = Base->XiSourceIdentifiant->Creer(source);
    id.Identifiant = TypeLoginChiffre::Create(u"p.martin"_s);
    Base->XiIdSourceIdentifiant->Creer(id);
    TypeMessage envoi{};
    envoi.GenreEmetteur = GIA_Responsable;
    envoi.NumeroEmetteur = r;
    const uint32_t message = Base->XiMessage->Creer(envoi);

    S.Supprimer(r);
    EXPECT_FALSE(Base->XiMessage->Existe(message));
    // The journal lists the steps in the order they ran. Links, messages and traces come before
    // the contact row and the two credentials, and the ENT credential is the last entry. Adding or
    // moving a step in the service means updating this list.
    EXPECT_EQ(
        Services.Journal.Etapes,
        (QStringList{u"élèves"_s, u"classes"_s, u"familles"_s, u"messages"_s, u"convocations"_s,
                     u"indisponibilités conseil"_s, u"disponibilités rencontre"_s, u"rencontres"_s,
                     u"lettres"_s, u"sms"_s, u"connexion"_s, u"identifiants"_s, u"coordonnées"_s,
                     u"authentifiant"_s, u"authentifiant"_s}));
    EXPECT_FALSE(Base->XiResponsable->Existe(r));
    EXPECT_TRUE(Base->XiRelationEleveResponsable->RelationsDeResponsable(r).isEmpty());
    EXPECT_TRUE(Base->XiRelationClasseResponsable->RelationsDuResponsable(r).isEmpty());
    EXPECT_EQ(Base->XiInfosConnexion->NumeroInfosConnexion(GIA_Responsable, r), 0u);
    EXPECT_TRUE(Base->XiIdSourceIdentifiant->IdentifiantsDeRessource(r, RP_Responsable).isEmpty());
    EXPECT_FALSE(Base->XiCoordonnees->Existe(l.NumeroCoordonnees));
    EXPECT_FALSE(Base->XiAuthentifiant->Existe(l.NumeroAuthentifiant));
    EXPECT_FALSE(Base->XiAuthentifiant->Existe(l.NumeroAuthentifiantENT));
}

TEST_F(ServiceResponsable, SupprimerRefuseEnDerniereEtapeLaisseLaBaseIntacte) {
    const uint32_t r = Creer(u"Martin"_s, u"Paul"_s, u"1 rue Basse"_s);
    // The class link goes in an early step, so finding it again at the end shows that early steps
    // are undone as well.
    TypeRelationClasseResponsable delegue = Base->XiRelationClasseResponsable->Defaut();
    delegue.NumeroClasse = Base->CreerClasse(u"6A"_s);
    delegue.NumeroResponsable = r;
    Base->XiRelationClasseResponsable->Creer(delegue);
    const TypeResponsable l = Ligne(r);
    const auto avant = Etat();
    // The ENT credential, the second one deleted, is the very last step.
    Services.Journal.Echec = u"authentifiant"_s;
    // The step named in Echec occurs twice in a deletion, once per credential. With 2 the first
    // passes and the failure falls on the second, when everything else has been done.
    Services.Journal.Occurrence = 2;
    EXPECT_THROW(S.Supprimer(r), Exception);
    EXPECT_EQ(Etat(), avant);
    // The counts would not reveal a credential replaced by another, so the number on the
    // guardian's row is compared too.
    EXPECT_EQ(Ligne(r).NumeroAuthentifiant, l.NumeroAuthentifiant);
    EXPECT_TRUE(Base->XiCoordonnees->Existe(l.NumeroCoordonnees));
    EXPECT_EQ(Base->XiRelationClasseResponsable->RelationsDuResponsable(r).size(), 1);

    // With the failure lifted, the same guardian can be deleted, this time through the array call.
    // The earlier failure must therefore have left nothing that blocks a new attempt.
    Services.Journal.Echec.clear();
    S.SupprimerTableau(std::array{r}, OOT_AnnulerSiErreur);
    EXPECT_FALSE(Base->XiResponsable->Existe(r));
}

TEST_F(ServiceResponsable, CredentielSupprimeDuDehorsRemplace) {
    const uint32_t r = Creer(u"Martin"_s, u"Paul"_s, u"1 rue Basse"_s);
    const TypeResponsable l = Ligne(r);
    // The credential is deleted through its own service while the guardian still uses it. A
    // guardian must not be left without a main credential, so a new one is made and its number
    // written to the row.
    Services.Authentifiants->Supprimer(l.NumeroAuthentifiant);
    const TypeResponsable apres = Ligne(r);
    ASSERT_TRUE(Base->XiAuthentifiant->Existe(apres.NumeroAuthentifiant));
    // Existence alone would not do: the number must have changed, and the old row must be gone as
    // well.
    EXPECT_NE(apres.NumeroAuthentifiant, l.NumeroAuthentifiant);
    // The old row still holds its login while the new one is made.
    EXPECT_EQ(ClairEssai(Authentifiant(apres.NumeroAuthentifiant).Login), u"MARTIN1"_s);
    EXPECT_EQ(ClairEssai(Authentifiant(apres.NumeroAuthentifiant).MotDePasse).size(), 8);
    EXPECT_FALSE(Base->XiAuthentifiant->Existe(l.NumeroAuthentifiant));
}

TEST_F(ServiceResponsable, SupprimerEffaceSesTracesInternetEtLegueSesDocuments) {
    const uint32_t r = Creer(u"Martin"_s, u"Paul"_s, u"1 rue Basse"_s);
    const uint32_t autre = Creer(u"Durand"_s, u"Anne"_s, u"2 rue Haute"_s);
    const uint32_t eleve = Base->CreerEleve(u"Martin"_s);

    // One row for the web space and one for the mobile space, since the statistics are kept per
    // space and the deletion must reach both.
    for (const TypeGenreEspace espace : {Espace_Parent, Mobile_Parent}) {
        TypeStatsUtilisateurInternet st{};
        st.Espace = espace;
        st.NumeroUtilisateur = r;
        Base->XiStatsUtilisateurInternet->Creer(st);
    }
    TypeInternetActualite actualite{};
    actualite.GenreIndividu = GIA_Personnel; // nobody in particular
    actualite.NumeroCategorie =
        Base->XiInternetCategorie->Creer(TypeInternetCategorie{0, OCIC_Utilisateur, u"Club"_s});
    const uint32_t a = Base->XiInternetActualite->Creer(actualite);
    const uint32_t contenu = Base->XiInternetActualiteContenu->Creer(
        TypeInternetActualiteContenu{0, a, 0, ChoixUnique, u"Q"_s, 0});
    // Both guardians read the same news item, so what is deleted has to be chosen by reader and
    // not by item. The other guardian's row and answer serve as the control.
    const auto lecteur = [&](uint32_t AResponsable) {
        return Base->XiInternetRelationActualitePublicIndividu->Creer(
            TypeInternetRelationActualitePublicIndividu{0, a, InternetIndividu_Parent, AResponsable,
                                                        false, false, false});
    };
    const uint32_t sonPublic = lecteur(r), autrePublic = lecteur(autre);
    // One answer per reader to the same question: two rows now, and one expected after the
    // deletion.
    for (const uint32_t p : {sonPublic, autrePublic}) {
        TypeInternetActualiteReponse rep{};
        rep.NumeroInternetActualiteContenu = contenu;
        rep.NumeroInternetRelationActualitePublicIndividu = p;
        Base->XiInternetActualiteReponse->Creer(rep);
    }
    TypeInternetEvenement evenement;
    Base->XiInternetEvenement->ValeursParDefautDe(evenement);
    evenement.Titre = u"Sortie"_s;
    TypeInternetEvenementDestinataireIndividu destinataire{};
    destinataire.NumeroEvenement = Base->XiInternetEvenement->Creer(evenement);
    destinataire.GenreIndividu = InternetIndividu_Parent;
    destinataire.NumeroIndividu = r;
    Base->XiInternetEvenementDestinataireIndividu->Creer(destinataire);

    // His own list, holding the other guardian; the other's list, holding him.
    const auto liste = [&](uint32_t AProprietaire, uint32_t AMembre) {
        // Creates a list owned by AProprietaire with AMembre as its one member, and returns the
        // number of the list.
        const uint32_t l = Base->XiListeDiffusion->Creer(
            TypeListeDiffusion{0, u"Liste"_s, GIA_Responsable, AProprietaire, false});
        Base->XiRelationListeDiffusionIndividu->Creer(
            TypeRelationListeDiffusionIndividu{0, l, InternetIndividu_Parent, AMembre});
        return l;
    };
    const uint32_t saListe = liste(r, autre), autreListe = liste(autre, r);

    // The document concerns the pupil and merely belongs to the guardian, which is why it outlives
    // its owner.
    TypeDocJointEleve document{};
    document.NumeroEleve = eleve;
    document.GenreProprietaire = GIA_Responsable;
    document.NumeroProprietaire = r;
    const uint32_t d = Base->XiDocJointEleve->Creer(document);
    TypeClientsRestOAuth2CP jeton{};
    jeton.GenreUtilisateur_ = int32_t(GIA_Responsable);
    jeton.NumeroUtilisateur = r;
    jeton.TypeClientRest = crDropBox;
    Base->XiClientsRestOauth2->Creer(jeton);

    // A message of the administration to both guardians, his copy under a label of his.
    TypeMessage message{};
    // The sender is the administration, so the deletion must spare the message itself and take
    // away just the guardian's copy.
    message.GenreEmetteur = GIA_Administratif;
    const uint32_t m = Base->XiMessage->Creer(message);
    const auto copie = [&](uint32_t AResponsable) {
        return Base->XiPossessionMessage->Creer(
            TypePossessionMessage{0, m, GIA_Responsable, AResponsable, RIM_Destinataire, false});
    };
    const uint32_t saCopie = copie(r), autreCopie = copie(autre);
    // A label the guardian made himself. It goes with him, and so does its tie to his copy.
    TypeEtiquetteMessage etiquette{};
    etiquette.OrigineCreation = OCEM_Utilisateur;
    etiquette.Libelle = u"École"_s;
    etiquette.GenreIndividu = GIA_Responsable;
    etiquette.NumeroIndividu = r;
    const uint32_t e = Base->XiEtiquetteMessage->Creer(etiquette);
    Base->XiRelationEtiquettePossessionMessage->Creer(
        TypeRelationEtiquettePossessionMessage{0, saCopie, e});

    S.Supprimer(r);
    EXPECT_FALSE(Base->XiResponsable->Existe(r));
    EXPECT_FALSE(Base->XiPossessionMessage->Existe(saCopie));
    EXPECT_TRUE(Base->XiPossessionMessage->Existe(autreCopie));
    EXPECT_TRUE(Base->XiMessage->Existe(m));
    EXPECT_FALSE(Base->XiEtiquetteMessage->Existe(e));
    EXPECT_TRUE(Base->XiRelationEtiquettePossessionMessage->TousLesNumeros().isEmpty());
    TCardinalDynArray stats;
    Base->XiStatsUtilisateurInternet->StatsDeUtilisateur(stats, Espace_Parent, r);
    EXPECT_TRUE(stats.isEmpty());
    // The query above covers the web space alone; an empty table shows that the mobile row went
    // too.
    EXPECT_TRUE(Base->XiStatsUtilisateurInternet->TousLesNumeros().isEmpty());
    EXPECT_FALSE(Base->XiInternetRelationActualitePublicIndividu->Existe(sonPublic));
    EXPECT_EQ(Base->XiInternetActualiteReponse->ReponsesDePublic(autrePublic).size(), 1);
    // One answer in the whole table, and the line above places it with the other guardian: his own
    // is gone.
    EXPECT_EQ(Base->XiInternetActualiteReponse->TousLesNumeros().size(), 1);
    EXPECT_TRUE(Base->XiInternetEvenementDestinataireIndividu->TousLesNumeros().isEmpty());
    EXPECT_FALSE(Base->XiListeDiffusion->Existe(saListe));
    EXPECT_TRUE(Base->XiListeDiffusion->Existe(autreListe));
    // Both memberships disappear for different reasons: the one in his list goes with that list,
    // and the other goes because he was the member. The other guardian's list stays, now empty.
    EXPECT_TRUE(Base->XiRelationListeDiffusionIndividu->TousLesNumeros().isEmpty());
    const TypeDocJointEleve legue = Base->XiDocJointEleve->GetExistant(d);
    // The document passes to the administration with owner number 0, that is, to no particular
    // person.
    EXPECT_EQ(legue.GenreProprietaire, GIA_Administratif);
    EXPECT_EQ(legue.NumeroProprietaire, 0u);
    EXPECT_EQ(Base->XiClientsRestOauth2->NumeroClientRest(GIA_Responsable, r, crDropBox), 0u);
    EXPECT_TRUE(Base->XiClientsRestOauth2->TousLesNumeros().isEmpty());
}

TEST_F(ServiceResponsable, SupprimerEmporteSesMessagesEtGardeSesEnvois) {
    const uint32_t r = Creer(u"Martin"_s, u"Paul"_s, u"1 rue Basse"_s);
    const uint32_t autre = Creer(u"Durand"_s, u"Anne"_s, u"2 rue Haute"_s);
    const uint32_t eleve = Base->CreerEleve(u"Martin"_s);

    // His message to the other guardian, whose copy bears a label of hers; her answer to him.
    const auto message = [&](uint32_t AEmetteur, uint32_t ADestinataire) {
        TypeMessage m{};
        m.GenreEmetteur = GIA_Responsable;
        m.NumeroEmetteur = AEmetteur;
        const uint32_t n = Base->XiMessage->Creer(m);
        Base->XiPossessionMessage->Creer(
            TypePossessionMessage{0, n, GIA_Responsable, AEmetteur, RIM_Emetteur, false});
        const uint32_t copie = Base->XiPossessionMessage->Creer(
            TypePossessionMessage{0, n, GIA_Responsable, ADestinataire, RIM_Destinataire, false});
        return std::pair{n, copie};
    };
    // The two messages go in opposite directions, so the deleted guardian is the sender of one and
    // the recipient of the other.
    const auto [sien, copieRecue] = message(r, autre);
    const auto [reponse, copieDeReponse] = message(autre, r);
    TypeEtiquetteMessage etiquette{};
    etiquette.OrigineCreation = OCEM_Utilisateur;
    etiquette.Libelle = u"Famille"_s;
    etiquette.GenreIndividu = GIA_Responsable;
    etiquette.NumeroIndividu = autre;
    const uint32_t sonEtiquette = Base->XiEtiquetteMessage->Creer(etiquette);
    Base->XiRelationEtiquettePossessionMessage->Creer(
        TypeRelationEtiquettePossessionMessage{0, copieRecue, sonEtiquette});

    // Letters and SMS to him, about him, and to the other guardian about the pupil.
    const auto lettre = [&](uint32_t ADestinataire, TypeGenreIndividu AGenreCible,
                            uint32_t ACible) {
        TypeLettreEnvoyeeCP l = Base->XiLettreEnvoyee->Defaut();
        l.GenreDestinataire_ = GI_Responsable;
        l.NumeroDestinataire = ADestinataire;
        l.NomDestinataire = u"Destinataire"_s;
        l.GenreCible_ = AGenreCible;
        l.NumeroCible = ACible;
        l.NomCible = u"Cible"_s;
        return Base->XiLettreEnvoyee->Creer(l);
    };
    // In the first letter he is the recipient, in the second the subject. The third does not
    // involve him and must come out unchanged.
    const uint32_t aLui = lettre(r, GI_Eleve, eleve), surLui = lettre(autre, GI_Responsable, r);
    const uint32_t aLautre = lettre(autre, GI_Eleve, eleve);
    TypeSMSEnvoyeCP sms = Base->XiSMSEnvoye->Defaut();
    sms.DvSMID = u"1"_s;
    // In this SMS he is both recipient and subject, so both numbers have to be cleared in the same
    // row.
    sms.GenreDestinataire_ = GI_Responsable;
    sms.NumeroDestinataire = r;
    sms.GenreCible_ = GI_Responsable;
    sms.NumeroCible = r;
    sms.TelDestinataire = u"0601020304"_s;
    const uint32_t smsAlui = Base->XiSMSEnvoye->Creer(sms);

    S.Supprimer(r);
    EXPECT_FALSE(Base->XiResponsable->Existe(r));
    // His message goes with her copy and the label put on it; her label stays.
    EXPECT_FALSE(Base->XiMessage->Existe(sien));
    EXPECT_FALSE(Base->XiPossessionMessage->Existe(copieRecue));
    EXPECT_TRUE(Base->XiEtiquetteMessage->Existe(sonEtiquette));
    EXPECT_TRUE(Base->XiRelationEtiquettePossessionMessage->TousLesNumeros().isEmpty());
    // Her answer stays with her own copy; his copy of it goes.
    EXPECT_TRUE(Base->XiMessage->Existe(reponse));
    EXPECT_FALSE(Base->XiPossessionMessage->Existe(copieDeReponse));
    // The answer had two copies. His is gone and the one left is the sender's.
    EXPECT_EQ(Base->XiPossessionMessage->PossessionsDuMessage(reponse).size(), 1);

    const TypeLettreEnvoyeeCP l1 = Base->XiLettreEnvoyee->GetExistant(aLui);
    // The letter stays as a record: the number that pointed to him becomes 0, while the name
    // written at sending remains. The subject, the pupil, is left alone.
    EXPECT_EQ(l1.NumeroDestinataire, 0u);
    EXPECT_EQ(l1.NomDestinataire, u"Destinataire"_s);
    EXPECT_EQ(l1.NumeroCible, eleve);
    const TypeLettreEnvoyeeCP l2 = Base->XiLettreEnvoyee->GetExistant(surLui);
    EXPECT_EQ(l2.NumeroDestinataire, autre);
    // The other side of the same rule: he was the subject here, so that number is cleared and the
    // recipient stays.
    EXPECT_EQ(l2.NumeroCible, 0u);
    EXPECT_EQ(l2.NomCible, u"Cible"_s);
    const TypeLettreEnvoyeeCP l3 = Base->XiLettreEnvoyee->GetExistant(aLautre);
    EXPECT_EQ(l3.NumeroDestinataire, autre);
    EXPECT_EQ(l3.NumeroCible, eleve);
    const TypeSMSEnvoyeCP s1 = Base->XiSMSEnvoye->GetExistant(smsAlui);
    EXPECT_EQ(s1.NumeroDestinataire, 0u);
    EXPECT_EQ(s1.NumeroCible, 0u);
    // The telephone number is kept, so the SMS still shows where it was sent.
    EXPECT_EQ(s1.TelDestinataire, u"0601020304"_s);
}

// The message service is asked for only when he sent messages: a guardian who sent none is
// deleted in a base that has no message service, and one who sent some is refused there with
// nothing deleted.
TEST(ServiceResponsableSansMessagerie, SupprimerSansMessageEnvoye) {
    TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    // The second argument, false, builds the services without the message service.
    TServicesResponsablesEssai services{*base, false};
    uint32_t sansMessage = 0, avecMessage = 0;
    services.Responsables->Creer(u"Martin"_s, u"Paul"_s, u"1 rue Basse"_s, 0, sansMessage);
    services.Responsables->Creer(u"Durand"_s, u"Anne"_s, u"2 rue Haute"_s, 0, avecMessage);
    TypeMessage envoi{};
    envoi.GenreEmetteur = GIA_Responsable;
    envoi.NumeroEmetteur = avecMessage;
    // The message is written directly to the table, as this base has no service to send it. It is
    // the one difference that matters between the two guardians.
    const uint32_t message = base->XiMessage->Creer(envoi);

    services.Responsables->Supprimer(sansMessage);
    EXPECT_FALSE(base->XiResponsable->Existe(sansMessage));
    EXPECT_ANY_THROW(services.Responsables->Supprimer(avecMessage));
    // The refusal must come before anything is lost: both the guardian and the message are still
    // there.
    EXPECT_TRUE(base->XiResponsable->Existe(avecMessage));
    EXPECT_TRUE(base->XiMessage->Existe(message));
}
