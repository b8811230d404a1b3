#include "queries/personnes/RequetesVisuPersonnel.h"

#include "core/socle/ChaineRessource.h"
#include "school/types/FormatageNomPrenomIndividu.h"

#include <algorithm>

TAV_RESSOURCE(RequetesVisuPersonnel, RS_Aucun, "Aucun")
TAV_RESSOURCE(RequetesVisuPersonnel, RS_Tous, "Tous")

QString TRequetesVisuPersonnel::StrNom(const TypePersonnel &APersonnel,
                                       TypeModeNomEtPrenom AMode) const {
    QString nom = APersonnel.Nom, prenom = APersonnel.Prenom;
    if (APersonnel.NumeroCopieUtilisateur != 0) {
        const TypeCopieUtilisateur *copie =
            FCopiesUtilisateurs.Get(APersonnel.NumeroCopieUtilisateur);
        nom = copie ? copie->Nom : QString();
        prenom = copie ? copie->Prenom : QString();
    }
    return NomPrenomSelonMode(nom, {prenom}, FCivilites.StrCivilite(APersonnel.NumeroCivilite),
                              AMode);
}

QString TRequetesVisuPersonnel::StrNom(uint32_t APersonnel, TypeModeNomEtPrenom AMode) const {
    const TypePersonnel *p = FPersonnels.Get(APersonnel);
    return p ? StrNom(*p, AMode) : QString();
}

QString TRequetesVisuPersonnel::StrNomEtFonction(uint32_t APersonnel,
                                                 TypeModeNomEtPrenom AMode) const {
    QString r = StrNom(APersonnel, AMode);
    const TypePersonnel *p = FPersonnels.Get(APersonnel);
    if (p && p->NumeroFonction != 0) r += QStringLiteral(" (") + StrFonction(APersonnel) + u')';
    return r;
}

QString TRequetesVisuPersonnel::StrNomsEtPrenoms(std::span<const uint32_t> APersonnels,
                                                 TypeModeNomEtPrenom AMode,
                                                 const QString &ASeparateur) const {
    return TDynArray::ChaineDesLibellesArticles<uint32_t>(
        APersonnels, [this, AMode](uint32_t n) { return StrNom(n, AMode); }, ASeparateur, true);
}

QString TRequetesVisuPersonnel::StrCivilite(uint32_t APersonnel, TypeFormatCivilite AFormat) const {
    const TypePersonnel *p = FPersonnels.Get(APersonnel);
    return p ? FCivilites.StrCiviliteSelonFormat(p->NumeroCivilite, AFormat) : QString();
}

QString TRequetesVisuPersonnel::StrFonction(uint32_t APersonnel) const {
    const TypePersonnel *p = FPersonnels.Get(APersonnel);
    const TypeFonctionPersonnel *f = p ? FFonctions.Get(p->NumeroFonction) : nullptr;
    return f ? f->Nom : QString();
}

QString TRequetesVisuPersonnel::StrProfil(uint32_t APersonnel) const {
    const TypePersonnel *p = FPersonnels.Get(APersonnel);
    const TypeAutorisationPersonnel *a = p ? FAutorisations.Get(p->NumeroAutorisation) : nullptr;
    return a ? a->Libelle : QString();
}

uint32_t TRequetesVisuPersonnel::Coordonnees(uint32_t APersonnel) const {
    const TypePersonnel *p = FPersonnels.Get(APersonnel);
    return p ? p->NumeroCoordonnees : 0;
}

// A member without contact row hands 0 on, which names none.
QString TRequetesVisuPersonnel::StrAdresse1(uint32_t APersonnel) const {
    return FCoordonnees.StrAdresse1(Coordonnees(APersonnel));
}
QString TRequetesVisuPersonnel::StrAdresse2(uint32_t APersonnel) const {
    return FCoordonnees.StrAdresse2(Coordonnees(APersonnel));
}
QString TRequetesVisuPersonnel::StrAdresse3(uint32_t APersonnel) const {
    return FCoordonnees.StrAdresse3(Coordonnees(APersonnel));
}
QString TRequetesVisuPersonnel::StrAdresse4(uint32_t APersonnel) const {
    return FCoordonnees.StrAdresse4(Coordonnees(APersonnel));
}
QString TRequetesVisuPersonnel::StrCodePostal(uint32_t APersonnel) const {
    return FCoordonnees.StrCodePostal(Coordonnees(APersonnel));
}
QString TRequetesVisuPersonnel::StrVille(uint32_t APersonnel) const {
    return FCoordonnees.StrVille(Coordonnees(APersonnel));
}
QString TRequetesVisuPersonnel::StrCodeDepartement(uint32_t APersonnel) const {
    return FCoordonnees.StrCodeDepartement(Coordonnees(APersonnel));
}
QString TRequetesVisuPersonnel::StrCodeProvinceEntreParentheses(uint32_t APersonnel) const {
    return FCoordonnees.StrCodeProvinceEntreParentheses(Coordonnees(APersonnel));
}
QString TRequetesVisuPersonnel::StrProvince(uint32_t APersonnel) const {
    return FCoordonnees.StrProvince(Coordonnees(APersonnel));
}
QString TRequetesVisuPersonnel::StrPays(uint32_t APersonnel) const {
    return FCoordonnees.StrPays(Coordonnees(APersonnel));
}
QString TRequetesVisuPersonnel::StrTelephoneFixeSelonMode(uint32_t APersonnel, int32_t AMode,
                                                          const QString &AReference) const {
    return FCoordonnees.StrTelephoneFixeSelonMode(Coordonnees(APersonnel), AMode, AReference);
}
QString TRequetesVisuPersonnel::StrTelephonePortableSelonMode(uint32_t APersonnel, int32_t AMode,
                                                              const QString &AReference) const {
    return FCoordonnees.StrTelephonePortableSelonMode(Coordonnees(APersonnel), AMode, AReference);
}
QString TRequetesVisuPersonnel::StrIndicatifTelPortable(uint32_t APersonnel) const {
    return FCoordonnees.StrIndicatifTelPortable(Coordonnees(APersonnel));
}
QString TRequetesVisuPersonnel::StrEMail(uint32_t APersonnel) const {
    return FCoordonnees.StrEMail(Coordonnees(APersonnel));
}

QString StrJoursDemiPensionDeRessource(TRequetesContraintes &AContraintes,
                                       TParametresGrille &AGrille, TXiJourDeCycle &AJoursDeCycle,
                                       TRequetesVisuJour &AJours, TypeGenreRessource AGenre,
                                       uint32_t ANumero, bool &AUniforme, bool ADetail) {
    AUniforme = true;
    const TIntegerDynArray jours = AContraintes.JoursDemiPensionDeRessource(AGenre, ANumero);
    QString liste;
    int32_t total = 0, nombre = 0;
    const int32_t dernier = int32_t(AGrille.GetJoursOuvresParCycleMoins1());
    for (int32_t d = 0; d <= dernier; ++d) {
        if (!AJoursDeCycle.ConcerneParDemiPension(d)) continue;
        ++total;
        if (std::find(jours.begin(), jours.end(), d) == jours.end()) continue;
        ++nombre;
        if (ADetail) liste += AJours.StrDatePlace(d, true, false) + QStringLiteral(", ");
    }
    if (liste.endsWith(QStringLiteral(", "))) liste.chop(2);
    if (nombre == 0) return ChargerChaineRessourceTraduite(RequetesVisuPersonnel_RS_Aucun);
    if (nombre == total) return ChargerChaineRessourceTraduite(RequetesVisuPersonnel_RS_Tous);
    AUniforme = false;
    return ADetail ? liste : QString::number(nombre) + u'/' + QString::number(total);
}

QString TRequetesVisuPersonnel::StrJoursDemiPension(uint32_t APersonnel, bool &AUniforme,
                                                    bool ADetail) const {
    return StrJoursDemiPensionDeRessource(FContraintes, FGrille, FJoursDeCycle, FJours,
                                          TypeGenreRessource::Personnel, APersonnel, AUniforme,
                                          ADetail);
}
