#include "queries/personnes/RequetesVisuPersonnelHistorique.h"

#include "school/types/FormatageNomPrenomIndividu.h"

QString TRequetesVisuPersonnelHistorique::StrNom(const TypePersonnelHistorique &APersonnel,
                                                 TypeModeNomEtPrenom AMode) const {
    return NomPrenomSelonMode(APersonnel.Nom, {APersonnel.Prenom},
                              FCivilites.StrCivilite(APersonnel.NumeroCivilite), AMode);
}

QString TRequetesVisuPersonnelHistorique::StrNom(uint32_t APersonnel,
                                                 TypeModeNomEtPrenom AMode) const {
    const TypePersonnelHistorique *p = FPersonnels.Get(APersonnel);
    return p ? StrNom(*p, AMode) : QString();
}

QString TRequetesVisuPersonnelHistorique::StrFonction(uint32_t APersonnel) const {
    const TypePersonnelHistorique *p = FPersonnels.Get(APersonnel);
    const TypeFonctionPersonnel *f = p ? FFonctions.Get(p->NumeroFonction) : nullptr;
    return f ? f->Nom : QString();
}

QString TRequetesVisuPersonnelHistorique::StrNomEtFonction(uint32_t APersonnel,
                                                           TypeModeNomEtPrenom AMode) const {
    const QString nom = StrNom(APersonnel, AMode);
    const QString fonction = StrFonction(APersonnel);
    if (nom.isEmpty() || fonction.isEmpty()) return nom;
    return nom + QStringLiteral(" (") + fonction + u')';
}
