/*
 * Creates the rows a meeting test needs, so that a test spells out just the values it checks.
 * Sessions, teachers, rooms, guardians and pupils come first, and the numbers returned for them
 * are then passed to the methods that link them. One counter feeds the generated names of those
 * rows, so two rows from the same object differ in name whatever their table.
 */
#pragma once

// Helpers the meeting tests share over a test base: sessions, teachers, rooms, guardians and
// meetings made from their tables' defaults.

#include "school/BaseEcoleEssai.h"

#include "core/dates/Calendrier.h"
#include "school/agenda/RelationClasseSessionRencontre.h"
#include "school/agenda/RelationRencontreResponsable.h"
#include "school/agenda/RelationSessionRencontreProfSalle.h"
#include "school/agenda/Rencontre.h"
#include "school/agenda/SessionRencontre.h"
#include "school/classes/Salle.h"
#include "school/familles/RelationEleveResponsable.h"
#include "school/familles/Responsable.h"
#include "school/professeurs/Professeur.h"

#include <QString>
#include <cstdint>

inline TDateTime JourEssai(int32_t AAnnee, int32_t AMois, int32_t AJour) {
    return TMethodesCalendrier::EncoderDate(AAnnee, AMois, AJour);
}

class TOutilsRencontres {
public:
    // Keeps a reference to the base, which must therefore outlive this object.
    explicit TOutilsRencontres(TBaseEcoleEssai &ABase) : FBase(ABase) {}

    uint32_t Session(TDateTime AJour, uint32_t APeriode = 0) {
        TypeSessionRencontre r;
        FBase.XiSessionRencontre->ValeursParDefautDe(r);
        r.Libelle = QStringLiteral("Session ") + QString::number(++FNumero);
        r.Jour = AJour;
        // Zero keeps the period from the default row; a session without a period would be refused.
        if (APeriode) r.NumeroPeriodeCalendrier = APeriode;
        return FBase.XiSessionRencontre->Creer(r);
    }
    uint32_t Professeur() {
        return FBase.XiProfesseur->Creer(
            FBase.NouveauProfesseur(QStringLiteral("Prof"), QString::number(++FNumero)));
    }
    uint32_t Salle() {
        // The row is filled by position, so a change in the order of TypeSalle's fields must be
        // carried over here.
        return FBase.XiSalle->Creer(
            TypeSalle{0, QStringLiteral("S") + QString::number(++FNumero), 1, 30, 0, false, {}, 0});
    }
    uint32_t Responsable() {
        TypeResponsable r;
        FBase.XiResponsable->ValeursParDefautDe(r);
        r.Nom = QStringLiteral("Parent") + QString::number(++FNumero);
        // The account is made before the guardian, since its number goes into both account fields
        // of the row.
        r.NumeroAuthentifiant = FBase.CreerAuthentifiant(r.Nom);
        r.NumeroAuthentifiantENT = r.NumeroAuthentifiant;
        return FBase.XiResponsable->Creer(r);
    }
    // The guardian of the pupil at that legal rank (0: not a legal one).
    uint32_t Parente(uint32_t AEleve, uint32_t AResponsable, uint32_t ARang) {
        TypeRelationEleveResponsable r{};
        r.NumeroEleve = AEleve;
        r.NumeroResponsable = AResponsable;
        r.ResponsableLegal = ARang;
        return FBase.XiRelationEleveResponsable->Creer(r);
    }
    uint32_t Eleve() {
        return FBase.CreerEleve(QStringLiteral("Eleve") + QString::number(++FNumero));
    }
    // Returns the row without writing it, so a test can change wishes, state or place before
    // calling Creer itself.
    TypeRencontre Nouvelle(uint32_t ASession, uint32_t AEleve, uint32_t AProfesseur) {
        TypeRencontre r;
        FBase.XiRencontre->ValeursParDefautDe(r);
        r.NumeroSessionRencontre = ASession;
        r.NumeroEleve = AEleve;
        r.NumeroProfesseur = AProfesseur;
        return r;
    }
    uint32_t Rencontre(uint32_t ASession, uint32_t AEleve, uint32_t AProfesseur) {
        return FBase.XiRencontre->Creer(Nouvelle(ASession, AEleve, AProfesseur));
    }
    uint32_t Assister(uint32_t ARencontre, uint32_t AResponsable) {
        return FBase.XiRelationRencontreResponsable->Creer(
            TypeRelationRencontreResponsable{0, ARencontre, AResponsable});
    }
    uint32_t Inviter(uint32_t AClasse, uint32_t ASession) {
        return FBase.XiRelationClasseSessionRencontre->Creer(
            TypeRelationClasseSessionRencontre{0, AClasse, ASession});
    }

private:
    TBaseEcoleEssai &FBase;
    // Raised before use, so the first generated name ends in 1.
    int32_t FNumero = 0;
};
