/*
 * Each helper creates one row and returns its number, which the next helper takes: a person, then
 * a message, then the possession that ties the two, then a label put on that possession. Defaults
 * fill in whatever a test does not care about. The rows go through the tables' own creation, so
 * the rows they refer to must be created first.
 */
#pragma once

// A school base with a few people and helpers to write messages, their possessions, links
// and labels, for the tests of the messaging tables and queries.

#include "school/BaseEcoleEssai.h"

#include "school/classes/Eleve.h"
#include "school/communication/DiscussionMessage.h"
#include "school/communication/EtiquetteMessage.h"
#include "school/communication/Message.h"
#include "school/communication/PossessionMessage.h"
#include "school/communication/RelationEtiquettePossessionMessage.h"
#include "school/familles/Responsable.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

#include <initializer_list>

struct TMessagerieEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // The references are bound to the tables of Base, which must therefore stay declared before
    // them and must not be replaced during a test.
    TXiMessage &M = *Base->XiMessage;
    TXiPossessionMessage &P = *Base->XiPossessionMessage;
    TXiDiscussionMessage &D = *Base->XiDiscussionMessage;
    TXiEtiquetteMessage &E = *Base->XiEtiquetteMessage;
    TXiRelationEtiquettePossessionMessage &EP = *Base->XiRelationEtiquettePossessionMessage;

    uint32_t Professeur(const QString &ANom, TypeCanauxCommunication ACanaux = {}) {
        TypeProfesseur p = Base->NouveauProfesseur(ANom, QStringLiteral("Paul"));
        p.CommunicationAutorisation = ACanaux;
        return Base->XiProfesseur->Creer(p);
    }
    uint32_t Personnel(const QString &ANom, TypeCanauxCommunication ACanaux = {}) {
        TypePersonnel p;
        Base->XiPersonnel->ValeursParDefautDe(p);
        p.Nom = ANom;
        // One account serves both fields, so each person needs a single login, made from the name.
        p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = Base->CreerAuthentifiant(ANom);
        p.CommunicationAutorisation = ACanaux;
        return Base->XiPersonnel->Creer(p);
    }
    uint32_t Responsable(const QString &ANom, bool AInterdit = false) {
        TypeResponsable r;
        Base->XiResponsable->ValeursParDefautDe(r);
        r.Nom = ANom;
        r.NumeroAuthentifiant = r.NumeroAuthentifiantENT = Base->CreerAuthentifiant(ANom);
        r.InterdictionReponseMessage = AInterdit;
        return Base->XiResponsable->Creer(r);
    }
    uint32_t Eleve(const QString &ANom, bool AInterdit = false) {
        const uint32_t e = Base->CreerEleve(ANom);
        // The pupil is created by the base without the prohibition, so the row is read back whole,
        // changed and written again; the other fields keep their values.
        if (AInterdit) {
            TypeEleve r = Base->XiEleve->GetExistant(e);
            r.InterdictionReponseMessage = true;
            Base->XiEleve->Modifier(e, r);
        }
        return e;
    }
    // By default the sender is the administration, which goes with number 0, and the message is
    // already sent.
    uint32_t Message(uint32_t AEmetteur = 0, TypeGenreIndividuAuteur AGenre = GIA_Administratif,
                     TDateTime AEnvoi = 45000, TypeStatutMessage AStatut = SM_Envoye) {
        TypeMessage m{};
        m.Objet = QStringLiteral("Objet");
        m.NumeroEmetteur = AEmetteur;
        m.GenreEmetteur = AGenre;
        // The creation takes the date of sending, so a test that orders messages by either date
        // gets the same order.
        m.DateCreation = m.DateEnvoi = AEnvoi;
        m.Statut = AStatut;
        return M.Creer(m);
    }
    // The same individual number can exist in several genres, so the genre must match the table
    // the number came from.
    uint32_t Possession(uint32_t AMessage, uint32_t AIndividu, TypeGenreIndividuAuteur AGenre,
                        TypeRoleIndividuMessage ARole = RIM_Destinataire, bool ALu = false) {
        return P.Creer(TypePossessionMessage{0, AMessage, AGenre, AIndividu, ARole, ALu});
    }
    // The link is directed, from the source to its answer; swapping the arguments makes another
    // link.
    uint32_t Lien(uint32_t ASource, uint32_t AReponse, TypeLienMessage ALien = LM_Reponse) {
        return D.Creer(TypeDiscussionMessage{0, ASource, AReponse, ALien});
    }
    uint32_t Etiquette(const QString &ALibelle,
                       TypeOrigineCreationEtiquetteMessage AOrigine = OCEM_Utilisateur) {
        return E.Creer(TypeEtiquetteMessage{0, AOrigine, ALibelle, 0, GIA_Administratif, 0, {}});
    }
    // The label goes on a possession and not on the message, so the number expected here is the
    // one returned by Possession.
    uint32_t Etiqueter(uint32_t APossession, uint32_t AEtiquette) {
        return EP.Creer(TypeRelationEtiquettePossessionMessage{0, APossession, AEtiquette});
    }
};
