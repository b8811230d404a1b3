/*
 * Answers the texts of a company as if it were a person, each one keyed by the company's number.
 * Responsable feeds the civility and the name, Adresse feeds the street lines and the postal code,
 * while the town and country pass from the company's contact number to the coordinate texts. A
 * failed lookup ends in an empty string, so a caller cannot tell a missing company from an empty
 * field.
 */
#include "queries/stages/RequetesVisuResponsableEntreprise.h"

#include "school/types/FormatageNomPrenomIndividu.h"

// The company is looked up first, so a master recorded under a number that no longer finds a
// company is not searched for. AResponsable is to be read only after true.
bool TRequetesVisuResponsableEntreprise::Responsable(uint32_t AEntreprise,
                                                     TypeMaitreDeStage &AResponsable) const {
    return FEntreprises.Get(AEntreprise) &&
           FMaitres.TrouverResponsableEntreprise(AEntreprise, AResponsable);
}

bool TRequetesVisuResponsableEntreprise::Adresse(uint32_t AEntreprise,
                                                 TypeCoordonnees &AAdresse) const {
    if (!FEntreprises.Get(AEntreprise)) return false;
    AAdresse = FEntreprises.GetCoordonnees(AEntreprise);
    return true;
}

QString TRequetesVisuResponsableEntreprise::StrCivilite(uint32_t AEntreprise,
                                                        TypeFormatCivilite AFormat) const {
    TypeMaitreDeStage m;
    if (!Responsable(AEntreprise, m)) return QString();
    switch (AFormat) {
    case FC_Court: return FCivilites.StrCivilite(m.NumeroCivilite);
    case FC_Long: return FCivilites.StrCiviliteLongue(m.NumeroCivilite);
    }
    // Reached only by a format value outside the two cases.
    return QString();
}

QString TRequetesVisuResponsableEntreprise::StrNom(uint32_t AEntreprise,
                                                   TypeModeNomEtPrenom AMode) const {
    TypeMaitreDeStage m;
    if (!Responsable(AEntreprise, m)) return QString();
    // The short civility is passed whatever the mode, unlike StrCivilite, which has a long form
    // too.
    return NomPrenomSelonMode(m.Nom, {m.Prenoms}, FCivilites.StrCivilite(m.NumeroCivilite), AMode);
}

// Each use defines one member that returns a single QString field of the record filled by Adresse;
// StrCodePostal, for instance, returns c.CodePostal.
#define TAV_CHAMP_ADRESSE(OPERATION, CHAMP)                                                        \
    QString TRequetesVisuResponsableEntreprise::OPERATION(uint32_t AEntreprise) const {            \
        TypeCoordonnees c;                                                                         \
        return Adresse(AEntreprise, c) ? c.CHAMP : QString();                                      \
    }
TAV_CHAMP_ADRESSE(StrAdresse1, Adresse1)
TAV_CHAMP_ADRESSE(StrAdresse2, Adresse2)
TAV_CHAMP_ADRESSE(StrAdresse3, Adresse3)
TAV_CHAMP_ADRESSE(StrAdresse4, Adresse4)
TAV_CHAMP_ADRESSE(StrCodePostal, CodePostal)
#undef TAV_CHAMP_ADRESSE

QString TRequetesVisuResponsableEntreprise::StrVille(uint32_t AEntreprise) const {
    const TypeEntreprise *e = FEntreprises.Get(AEntreprise);
    return e ? FCoordonnees.StrVille(e->NumeroCoordonnees) : QString();
}

QString TRequetesVisuResponsableEntreprise::StrPays(uint32_t AEntreprise) const {
    const TypeEntreprise *e = FEntreprises.Get(AEntreprise);
    return e ? FCoordonnees.StrPays(e->NumeroCoordonnees) : QString();
}
