/*
 * Declares the specialities, which sit below an orientation and may be grouped by activity sector.
 * The base class holds both parent tables and the indexes; the derived class finds specialities
 * from a parent, reads their fields, and converts whole lists between specialities and parents.
 * The list conversions return numbers ready for display, ordered by label.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/suivi/Orientation.h"
#include "school/suivi/SecteurDActivite.h"

#include <QString>
#include <cstdint>
#include <span>

// A speciality of an orientation, possibly within an activity sector.
struct TypeSpecialite {
    uint32_t Ident;
    QString Libelle;                 // unique within the orientation
    uint32_t NumeroOrientation;      // never 0
    uint32_t NumeroSecteurDActivite; // 0: none
    // No index or accessor here covers the code; it is read from the row itself.
    QString CodeSpecialite;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeSpecialite, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(NumeroOrientation), TAV_CHAMP(NumeroSecteurDActivite),
                             TAV_CHAMP(CodeSpecialite))

class TXiSpecialite_Base : public TXiClientServeur<TypeSpecialite> {
    TAV_CLASSE_XI(TXiSpecialite_Base, TXiClientServeur_)
public:
    TXiSpecialite_Base(TXiOrientation &AOrientations, TXiSecteurDActivite &ASecteurs);
    void DeclarerReferencements() override;

protected:
    // The parent tables are borrowed and must outlive this one. Their label indexes are used to
    // sort results.
    TXiOrientation &FOrientations;
    TXiSecteurDActivite &FSecteurs;
    TIndexComparaison<TypeSpecialite> *FIndexOrientationLibelle; // unique
    // Not unique, since two orientations may each have a speciality of the same name. It orders
    // lists that span several orientations.
    TIndexComparaison<TypeSpecialite> *FIndexLibelle;
    TIndexComparaison<TypeSpecialite> *FIndexSecteur;
};

class TXiSpecialite : public TXiSpecialite_Base {
    TAV_CLASSE_XI(TXiSpecialite, TXiSpecialite_Base)
public:
    using TXiSpecialite_Base::TXiSpecialite_Base;

    // Both values are needed, as a label alone may match several specialities.
    uint32_t NumeroDeOrientationEtLibelle(uint32_t AOrientation, const QString &ALibelle) const;
    // By label.
    TCardinalDynArray SpecialitesDeOrientation(uint32_t AOrientation) const;
    // Unlike the list by orientation, this one is not in label order: its index holds the sector
    // only.
    TCardinalDynArray SpecialitesDeSecteurDActivite(uint32_t ASecteur) const;
    QString GetLibelle(uint32_t ANumero) const;
    uint32_t GetNumeroOrientation(uint32_t ANumero) const;
    // Gives 0 for a speciality without a sector.
    uint32_t GetNumeroSecteurDActivite(uint32_t ANumero) const;
    // Distinct, by the sectors' label; no sector gives nothing.
    TCardinalDynArray SecteursDesSpecialites(std::span<const uint32_t> ASpecialites) const;
    // Distinct, by the orientations' label.
    TCardinalDynArray OrientationsDesSpecialites(std::span<const uint32_t> ASpecialites) const;
    // Every speciality of those orientations, once, by label.
    TCardinalDynArray SpecialitesDesOrientations(std::span<const uint32_t> AOrientations) const;
};
