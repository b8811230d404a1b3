/*
 * Builds the displayed name of a former teacher. The overload taking a number finds the record and
 * passes it to the overload taking a record, which joins name, single first name and civility
 * text.
 */
#include "queries/personnes/RequetesVisuProfesseurHistorique.h"

#include "school/types/FormatageNomPrenomIndividu.h"

QString TRequetesVisuProfesseurHistorique::StrNom(const TypeProfesseurHistorique &AProfesseur,
                                                  TypeModeNomEtPrenom AMode) const {
    return NomPrenomSelonMode(AProfesseur.Nom, {AProfesseur.Prenom},
                              FCivilites.StrCivilite(AProfesseur.NumeroCivilite), AMode);
}

QString TRequetesVisuProfesseurHistorique::StrNom(uint32_t AProfesseur,
                                                  TypeModeNomEtPrenom AMode) const {
    const TypeProfesseurHistorique *p = FProfesseurs.Get(AProfesseur);
    // No record for the number gives an empty string.
    return p ? StrNom(*p, AMode) : QString();
}
