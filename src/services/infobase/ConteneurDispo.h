#pragma once

// The availabilities of a resource over the cycle grid (wishes, soft and hard
// unavailabilities, first and second priority slots), each on its own weeks. A secondary
// container of the classes, courses, teachers and rooms: it writes into its primary's
// element and completes the same resource in the base. The base keeps runs of cycle places;
// the document days with sets of places, days of the same places on the same weeks together.

#include "services/infobase/CorrespondanceAbstraite.h"

#include "school/types/GenreArticleDispo.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

struct TypeRessourceDispoCycle {
    TypeEnsembleCardinal Jour;   // days of the cycle, from 0
    TypeEnsembleCardinal Places; // within each of those days, from 0
    bool JourEntier = false;
    QString GenreDisponibilite; // the kind's name, also the element's
    TypeDomaine DomaineDisponibilite;
};
using TypeRessourcesDispoCycle = QList<QList<TypeRessourceDispoCycle>>;

// One run of cycle places of a kind on some weeks, as the base stores it.
struct TypePlageDispo {
    int32_t Genre = 0; // the kind's position
    uint32_t PremierePlace = 0;
    uint32_t DernierePlace = 0; // included
    TypeDomaine Domaine;
};

class TConteneurDispoCycle : public TConteneur {
public:
    using TConteneur::TConteneur;
    int32_t IndiceTypeDispo(const QString &ANom) const;
    // Writes one element per entry; reads the children named after a kind and answers 0.
    uint32_t LectureEcritureXML(bool AEcriture, const TPtr<IElementXml> &AElement) override;
    // Each entry of this container the other lacks is a "Disponibilitée manquante" line. Entries
    // match on their kind, weeks, days and places, a whole day matching a whole day whatever
    // places it lists (one read from a base lists them all, one read from a document none),
    // and days are matched one by one, so that two entries of one day each match one of two.
    bool CompareInfo(TConteneur &AAutre) override;

    virtual TypePlageDispo LireDisponibilite(TBaseXi &ABase, uint32_t ANumero) = 0;
    virtual uint32_t CreerDisponibilite(TBaseXi &ABase, uint32_t ARessource,
                                        const TypePlageDispo &APlage) = 0;

    // The entries of the runs read (all of one kind), days of the same places and weeks merged.
    void GrillesVersDispos(TBaseXi &ABase, const QList<uint32_t> &ANumeros);
    // The runs of the entries of kind AGenre, day after day; a run may go on into the next day.
    QList<TypePlageDispo> DisposVersPlages(int32_t AGenre) const;

    TypeRessourcesDispoCycle FDispo;
    TypeEnsembleCardinal FRscCree;
    QString FPGenre;
    uint32_t FPlacesJour = 0;
    uint32_t FJourCycle = 0;
    uint32_t FPNum = 0;
    QStringList FTypesDispo;
};

// Kinds by the base's order: "Voeu", "IndispoSouple", "Indispo", "Priorite1", "Priorite2".
// Priority slots are written into a base but not read from one.
class TConteneurDispoTav : public TConteneurDispoCycle {
public:
    TConteneurDispoTav(uint32_t ANum, TCorrespondance *ACorrespondant);
    void SetGenre(const QString &ANom) override;
    void LectureBase(TBaseXi &ABase, uint32_t ANumero) override;
    // A day or place beyond the base's grid is refused; a refusal of the availability
    // service ends the writing with the service's message (a lost unavailability would
    // change the problem without a word).
    uint32_t EcritureBase(TBaseXi &ABase, uint32_t ANumero, const QString &APrefixe) override;
    void SupprimerBase(TBaseXi &ABase) override;
    TypePlageDispo LireDisponibilite(TBaseXi &ABase, uint32_t ANumero) override;
    uint32_t CreerDisponibilite(TBaseXi &ABase, uint32_t ARessource,
                                const TypePlageDispo &APlage) override;

    TypeGenreArticleDispo FGenre = GA_Professeur;
};
