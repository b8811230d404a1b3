#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeString.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>
#include <span>
#include <utility>

class TParametresGrille;
class TRequetesConseils;
class TRequetesDatesCycles;
class TRequetesPlacesSessionConseil;
class TRequetesVisuHoraireSession;
class TRequetesVisuPersonnel;
class TXiClasse;
class TXiConseilDeClasse;
class TXiConvocationConseil;
class TXiCours;
class TXiHoraireSession;
class TXiMatiere;
class TXiSalle;
class TXiSessionConseil;
struct TypeConseilDeClasse;
struct TypeCours;
struct TypeSessionConseil;

// The texts of one class council (its date, times, length, classes, rooms and other
// participants) and of a teacher's councils. Dates and times are given for a placed council
// only (its course imposed or placed).
class TRequetesVisuConseilDeClasse : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuConseilDeClasse, TRequetesViVUR)
public:
    TRequetesVisuConseilDeClasse(TXiConseilDeClasse &AConseils, TXiCours &ACours,
                                 TXiClasse &AClasses, TXiConvocationConseil &AConvocations,
                                 TXiSessionConseil &ASessions, TXiHoraireSession &,
                                 TXiMatiere &AMatieres, TXiSalle &ASalles,
                                 TRequetesPlacesSessionConseil &APlacesSession,
                                 TRequetesConseils &ARequetesConseils,
                                 TRequetesVisuHoraireSession &AVisuHoraires,
                                 TRequetesVisuPersonnel &AVisuPersonnel, TParametresGrille &AGrille,
                                 TRequetesDatesCycles &ADatesCycles)
        : FConseils(AConseils), FCours(ACours), FClasses(AClasses), FConvocations(AConvocations),
          FSessions(ASessions), FMatieres(AMatieres), FSalles(ASalles),
          FPlacesSession(APlacesSession), FRequetesConseils(ARequetesConseils),
          FVisuHoraires(AVisuHoraires), FVisuPersonnel(AVisuPersonnel), FGrille(AGrille),
          FDatesCycles(ADatesCycles) {}

    // The session's first day moved on by the council's day, in open days.
    QString StrDateConseil(uint32_t AConseil, const QString &AFormat) const;
    QString StrHeureDebutConseil(uint32_t AConseil) const;
    // The end of the council's last place, else the start of the next place of the day.
    QString StrHeureFinConseil(uint32_t AConseil) const;
    QString StrDureeConseil(uint32_t AConseil) const;
    // The councils' lengths added up (a council without a course adds nothing).
    QString StrDureeConseils(uint32_t ASession, const TypeEnsembleCardinal &AConseils) const;
    // The earliest closing date of the classes' marks for the session's period.
    QString StrDateClotureNotesConseil(uint32_t AConseil, const QString &AFormat) const;
    // By name, empty names skipped.
    QString StrClassesConseilNumero(uint32_t AConseil, const QString &ASeparateur) const;
    TypeListeString ListeNomsClassesConseil(uint32_t AConseil) const;
    // By name, empty names kept.
    QString StrSallesConseilNumero(uint32_t AConseil, const QString &ASeparateur) const;
    // The other staff convened, in the convocations' order, empty names kept.
    QString StrAutreParticipantPourUnConseil(uint32_t AConseil, const QString &ASeparateur) const;
    // What the teacher teaches the council's classes over ADomaine: per subject its label,
    // its pupils out of the classes' (with "élèves" when asked) and its duration, subjects of
    // one duration side by side in label order, shorter durations first.
    QString StrInfosEnseignementProfesseurNumeroDeConseilNumeroSurDomaine(
        uint32_t AConseil, uint32_t AProfesseur, TypeDomaine ADomaine, const QString &ASeparateur,
        bool AAvecEleves) const;
    // One teacher: the lines above over the year; several: the labels of the subjects they
    // teach in the council, in label order.
    QString StrInfosEnseignementProfesseursDeConseil(uint32_t AConseil,
                                                     std::span<const uint32_t> AProfesseurs) const;
    // The number of the teacher's councils and of those where he is mandatory; two empty
    // texts when he has none.
    std::pair<QString, QString> StrNbConseilsProfesseur(uint32_t ASession, uint32_t AProfesseur,
                                                        bool AEntreParentheses) const;
    // The lengths of the teacher's placed councils, and of the mandatory ones.
    std::pair<QString, QString> StrDureeConseilsProfesseur(uint32_t ASession, uint32_t AProfesseur,
                                                           bool AEntreParentheses) const;

private:
    // The council, its course and its session when all three exist.
    bool Lire(uint32_t AConseil, const TypeConseilDeClasse *&AConseil_, const TypeCours *&ACours,
              const TypeSessionConseil *&ASession) const;
    // Lire, and the course placed.
    bool LirePlace(uint32_t AConseil, const TypeCours *&ACours, const TypeSessionConseil *&ASession,
                   uint32_t &ASessionNumero) const;
    QString DureeDePlacesDeSession(uint32_t ASession, uint32_t APlaces) const;
    QStringList NomsClasses(uint32_t AConseil) const;

    TXiConseilDeClasse &FConseils;
    TXiCours &FCours;
    TXiClasse &FClasses;
    TXiConvocationConseil &FConvocations;
    TXiSessionConseil &FSessions;
    TXiMatiere &FMatieres;
    TXiSalle &FSalles;
    TRequetesPlacesSessionConseil &FPlacesSession;
    TRequetesConseils &FRequetesConseils;
    TRequetesVisuHoraireSession &FVisuHoraires;
    TRequetesVisuPersonnel &FVisuPersonnel;
    TParametresGrille &FGrille;
    TRequetesDatesCycles &FDatesCycles;
};
