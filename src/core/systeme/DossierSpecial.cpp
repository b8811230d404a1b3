/*
 * Builds the paths of the program's folders by adding levels to a root: family, product,
 * application, version, country, then a sub-folder. The constructor fixes the data and documents
 * roots, from the machine's override or the user's folders, and then derives the application's
 * folder from them. GetDossier and GetDossierContexte both end in GetDossierNomme, the one place
 * where the levels are put together. The free functions at the top and the bottom need no resolver
 * object and look the override up on each call.
 */
#include "core/systeme/DossierSpecial.h"

#include "core/systeme/Directory.h"
#include "core/systeme/DossiersXdg.h"
#include "core/systeme/InformationApplication.h"
#include "core/systeme/Path.h"
#include "core/systeme/Registre.h"

#include <QFileInfo>

namespace {

const QString GCleSurcharge = QStringLiteral("SurchargeRepertoiresWindows");

// An empty result means no override: v starts empty and the outcome of the read is not tested.
QString Surcharge(const QString &ANom) {
    QString v;
    TRegistreOrlek::LireChaine(rrMachine, GCleSurcharge, ANom, v);
    return v;
}

QString AvecSeparateurFinal(const QString &ADossier) {
    return ADossier.endsWith(u'/') ? ADossier : ADossier + u'/';
}

} // namespace

QString RacineDonneesCommunesSysteme() {
    const QString s = Surcharge(QStringLiteral("CSIDL_COMMON_APPDATA"));
    return s.isEmpty() ? DossierDonneesUtilisateur() : s;
}

QString RacineDocumentsSysteme() {
    const QString s = Surcharge(QStringLiteral("CSIDL_MYDOCUMENTS"));
    return s.isEmpty() ? DossierDocumentsUtilisateur() : s;
}

// The roots must be set before the body runs, because GetDossier reads them. They stay fixed for
// the object's life, so an override changed later does not move its folders.
TDossierSpecial::TDossierSpecial(const TPtr<IInformationApplication> &AInformationApplication,
                                 const TPtr<IContexteExecution> &AContexteExecution)
    : TObjetInterfacable(true), FInformationApplication(AInformationApplication),
      FRacineDonneesCommunes(RacineDonneesCommunesSysteme()),
      FRacineDocuments(RacineDocumentsSysteme()) {
    // A context decides the folder when there is one. Otherwise the PKV_OUTIL product gets a
    // folder without version or country, and the others get both levels. Each branch uses the
    // application identity, which therefore cannot be null.
    if (AContexteExecution)
        FDossierApplication = GetDossierContexte(AContexteExecution);
    else if (FInformationApplication->Produit() == PKV_OUTIL)
        FDossierApplication =
            GetDossier(RacineDonneesCommunes, NDS_Application, OptionDossierCreer, QString());
    else
        FDossierApplication = GetDossier(RacineDonneesCommunes, NDS_AppliVersionnee,
                                         OptionDossierCreer | OptionDossierPays, QString());
}

void TDossierSpecial::Destroy() {
    FInformationApplication = nullptr;
    TObjetInterfacable::Destroy();
}

QString TDossierSpecial::NomDossierVersion(const QList<uint32_t> &AVersion,
                                           const QString &ALibelle) {
    QStringList nombres;
    // Only the first two numbers count, so 2017, 0, 3 gives "VERSION 2017-0"; a shorter list gives
    // what it has.
    for (qsizetype i = 0; i < AVersion.size() && i < 2; ++i)
        nombres << QString::number(AVersion[i]);
    QString r = QStringLiteral("VERSION ") + nombres.join(u'-');
    const QString premier = AVersion.isEmpty() ? QStringLiteral("0") : QString::number(AVersion[0]);
    // With version 2017-0, the label "2017" adds nothing, while "R2" gives "VERSION 2017-0 (R2)".
    // An empty version is compared as "0".
    if (!ALibelle.isEmpty() && ALibelle != premier) r += QStringLiteral(" (") + ALibelle + u')';
    return r;
}

QString TDossierSpecial::GetDossier(uint8_t ARacine, TypeNiveauDossierSpecial ANiveau,
                                    uint8_t AOptions, const QString &ASousDossier) {
    return GetDossierNomme(FInformationApplication->NomDossierApplication(ARacine, ANiveau),
                           ARacine, ANiveau, AOptions, ASousDossier);
}

QString TDossierSpecial::GetDossierNomme(const QString &ANomApplication, uint8_t ARacine,
                                         TypeNiveauDossierSpecial ANiveau, uint8_t AOptions,
                                         const QString &ASousDossier) {
    QString racine;
    // An unknown root kind leaves racine empty, which selects the fallback branch below.
    switch (ARacine) {
    case RacineDonneesCommunes: racine = FRacineDonneesCommunes; break;
    case RacineDocuments: racine = FRacineDocuments; break;
    case RacineTemporaire: racine = TPath::GetDossierTemporaire(); break;
    default: break;
    }
    QString r;
    if (!racine.isEmpty()) {
        r = TPath::Make(racine, NomDossierFamille, true);
        // The comparisons rely on the order of the enumeration: each level includes the ones
        // before it. The two deepest are alternatives, hence the equality tests.
        // NDS_AppliVersionnee gives root, family, product, application and "VERSION x-y".
        if (ANiveau >= NDS_Produit)
            r = TPath::Make(r, FInformationApplication->NomDossierProduit(), true);
        if (ANiveau >= NDS_Application) r = TPath::Make(r, ANomApplication, true);
        if (ANiveau == NDS_ApplicationCommun)
            r = TPath::Make(r, QStringLiteral("TOUTES VERSIONS"), true);
        else if (ANiveau == NDS_AppliVersionnee)
            r = TPath::Make(r,
                            NomDossierVersion(FInformationApplication->Version(),
                                              FInformationApplication->LibelleVersion()),
                            true);
    } else {
        // ANiveau has no effect here: the product, application and version levels are left out,
        // but the country and the sub-folder are still added.
        r = TPath::Make(DossierEtatUtilisateur(), NomDossierFamille, true);
    }
    if (AOptions & OptionDossierPays)
        r = TPath::Make(r, CodePays(FInformationApplication->PaysDistribution()), true);
    if (!ASousDossier.isEmpty()) r = TPath::Make(r, ASousDossier, true);
    r = AvecSeparateurFinal(r);
    // Creation comes last so that it covers every level, the sub-folder included. Its result is
    // not reported: the caller gets the path either way.
    if (AOptions & OptionDossierCreer) TDirectory::CreateDirectory(r);
    return r;
}

QString TDossierSpecial::GetDossierContexte(const TPtr<IContexteExecution> &AContexte) {
    const TypeGenreContexteExecution genre = AContexte->GenreContexte();
    // Without a kind the path has no country level, unlike the constructor's own choice when it
    // receives no context at all.
    if (genre == gceAucun)
        return GetDossier(RacineDonneesCommunes, NDS_AppliVersionnee, OptionDossierCreer,
                          QString());
    // This path ends with a separator, so the kind's folder name can be appended directly, and the
    // default case can return it as it is.
    QString r = GetDossier(RacineDonneesCommunes, NDS_AppliVersionnee,
                           OptionDossierCreer | OptionDossierPays, QString());
    switch (genre) {
    case gceServeur: r += QStringLiteral("Serveurs"); break;
    case gcePlanning: r += QStringLiteral("Plannings"); break;
    case gceInstallation: r += QStringLiteral("Installations"); break;
    default: return r;
    }
    // The name comes from outside (the command line): it must stay inside r. An empty name
    // names the kind's own folder.
    const QString nom = AContexte->NomContexte();
    if (nom.isEmpty()) return AvecSeparateurFinal(r);
    return AvecSeparateurFinal(TPath::CombinerNomExterne(r, nom));
}

// The path is stored as given, and GetDossierApplication returns it unchanged.
void TDossierSpecial::SetDossierApplication(const QString &ADossier) {
    FDossierApplication = ADossier;
    TDirectory::CreateDirectory(ADossier);
}

QString GetDossierInterneApplication(const QString &AExecutable) {
    const QString exe = AExecutable.isEmpty() ? TPath::CheminExecutable() : AExecutable;
    const QFileInfo f(exe);
    // "/opt/app/prog.bin" becomes "#opt#app#prog": one flat name per location, so copies of a
    // program in different folders do not share a folder. Only the last extension is dropped.
    QString nom = f.path() + u'/' + f.completeBaseName();
    nom.replace(u'/', u'#');
    nom.remove(u':');
    return AvecSeparateurFinal(
        TPath::Combine({RacineDonneesCommunesSysteme(), NomDossierFamille,
                        QStringLiteral("_Interne"), QStringLiteral("Applications"), nom}));
}
