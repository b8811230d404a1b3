#pragma once

// The whole-base parameters of an InfoBase document and the exact form of its "InfoBase"
// element: the weekly grid, the school year with its holidays and week sets, the weights
// and fortnight options of the calculation, half-board, recesses, calendars with their
// periods, sites with their journeys, and the free half-days of the cycle days.
//
// Reading checks every value where it is read (numbers overflow-checked, every index
// against what it indexes, every count bounded) and fills a copy: a refused element leaves
// the object as it was, never half read.
//
// Dates are written in the regional short form with a four-digit year, and read in that
// form or as "AAAA-MM-JJ", so that converters' documents survive a change of locale.
// Durations are written in the duration tool's notation, named by "modeduree"; a document
// without it is read in hours and minutes (see docs/ARCHITECTURE.md, "InfoBase documents").

#include "services/infobase/CorrespondanceAbstraite.h"

#include "school/calendrier/JourFerie.h"
#include "school/classes/ModeleCalendrier.h"
#include "school/horaires/Recreation.h"
#include "school/parametres/ParametresGrille.h"
#include "school/types/DemiJournee.h"
#include "school/types/OutilDuree.h"
#include "school/types/ParametresSelonPays.h"
#include "school/types/TypesParametresSite.h"

#include "core/conteneurs/Domaine.h"

#include <QList>
#include <QString>

#include <cstdint>

struct TypeInfoPeriode {
    QString Libelle;
    TypeDomaine Domaine;
    bool EstCloturee = false;
    friend bool operator==(const TypeInfoPeriode &, const TypeInfoPeriode &) = default;
};

struct TypeInfoCalendrier {
    TypeModeleCalendrier Modele = Personnalise;
    QString Libelle;
    uint32_t Rang = 0;
    QList<TypeInfoPeriode> Periode;
};

using TColor = int32_t;

// Ordinals of TypeFormatDureeEnChaine as "modeduree" writes them.
QString NomModeDuree(TypeFormatDureeEnChaine AMode);

QString JoursOuvresVersTexte(const TypeJoursOuvres &AJours);
// Day numbers lie in 0 .. 6; others are refused (ETexteEnsembleHorsLimites).
TypeJoursOuvres TexteVersJoursOuvres(const QString &ATexte);
QString ModeleCalendrierVersTexte(TypeModeleCalendrier AModele);
TypeModeleCalendrier TexteVersModeleCalendrier(const QString &ATexte);
QString LibelleRecreationDemiJournee(int32_t ADemiJournee);
// The regional short date with a four-digit year.
QString DateVersTexteInfoBase(TDateTime ADate);
// The regional short form or "AAAA-MM-JJ"; false for anything else.
bool TexteVersDateInfoBase(const QString &ATexte, TDateTime &ADate);

class IFabriqueBaseInfoBase;
class TBaseViVur;

class TInfoBaseXMLTav : public TInfoBaseXML {
public:
    explicit TInfoBaseXMLTav(const TPtr<IOutilDuree> &AOutilDuree);

    void LireXML(const TPtr<IElementXml> &AElement) override;
    void LireBase(TBaseXi &ABase) override;
    void EcrireXML(const TPtr<IElementXml> &AElement) override;
    bool ComparerParametres(TInfoBaseXML &AInfos) override;
    // Gives ABaseXi, a school base just made with the document's grid and current, the
    // document's year, holidays, calculation options, half-board, recesses, calendars with
    // their periods, sites with their journeys, free half-days and week sets, through its services;
    // fills the calendar and site numbers. Every failure ends it with the service's refusal.
    bool CreerBase(TBaseXi &ABaseXi, const QString &ANomFich) override;
    // The whole creation: the factory's new base, then CreerBase; on any failure the new base
    // is discarded and the refusal raised. Nil when the factory could not make a base.
    TBaseViVur *CreerBaseDepuisFabrique(IFabriqueBaseInfoBase &AFabrique, const QString &ANomFich);

    uint32_t GetNumeroSite(uint32_t ANumero) const;
    void SetNumeroSite(uint32_t ANumero, uint32_t AValeur);
    uint32_t GetNumeroCalendrier(uint32_t ANumero) const;
    void SetNumeroCalendrier(uint32_t ANumero, uint32_t AValeur);

    TypeJoursOuvres FJoursOuvres{};
    uint32_t FPremierJourSemaine = 0;
    uint32_t FPlacesParSequence = 0;
    uint32_t FSequencesParJour = 0;
    TypeDuree FDureeSequence{};
    uint32_t FMaxChangementsProfs = 0;
    uint32_t FMaxChangementsEleves = 0;
    TypeDemiJoursLibres FDemiJoursLibres;
    uint32_t FJoursParCycle = 0;
    uint32_t FNombreSemaines = 0;
    int32_t FTrouQuinzaine = -1;
    int32_t FDemiHeureStupide = -1;
    int32_t FLimiteMax = -1;
    int32_t FLimiteMatin = -1;
    int32_t FLimiteApMidi = -1;
    int32_t FLimiteJournee = -1;
    bool FMaxHoraireMatiereStrictChaqueQuinzaine = false;
    bool FMaxHoraireProfStrictChaqueQuinzaine = false;
    bool FMaxHoraireClasseStrictChaqueQuinzaine = false;
    TypeGenreActivation FGenreActivationProfs = Aucune;
    TypeGenreActivation FGenreActivationEleves = Aucune;
    QStringList FNomSite;
    QList<QList<TypeDuree>> FTrajetSites;
    QList<QList<bool>> FHasTrajet;
    QList<TypeInfoCalendrier> FCalendriers;
    QList<TypeRecreation> FRecreationsActives;
    QList<TColor> FCouleurs;
    TDateTime FPremiereDate = 0;
    TDateTime FDerniereDate = 0;
    QList<TypeJourFerie> FJoursFeries;
    bool FActivation = false;
    bool FActivationRepartition = false;
    bool FRepartitionServicesDP = false;
    uint32_t FDebutDemiPension = 0;
    uint32_t FFinDemiPension = 0;
    TypeTabServiceDP FServices{};
    QList<int32_t> FJoursConcernesDemiPension;
    TypeDomaine FDomaineH = DomainePlein;
    TypeDomaine FDomaineQz1 = DomainePlein;
    TypeDomaine FDomaineQz2 = DomainePlein;
    QList<uint32_t> FNumerosSite;
    QList<uint32_t> FNumerosCalendrier;

    // Sites of one document at most: their journeys make a square table.
    static constexpr uint32_t MaxSites = 1024;
    // Days of one cycle at most: 62 weeks of 7 days.
    static constexpr uint32_t MaxJoursParCycle = 62 * 7;

protected:
    TPtr<IOutilDuree> FOutilDuree;

private:
    void Lire(const TPtr<IElementXml> &AElement);
};
