/*
 * Chooses the program's resource module and start-up language from a language file, then loads the
 * module. The constructor reads the settings: it keeps the module's path and an optional update
 * path, sets the process languages and lists the languages offered. ChargerModuleDeRessources then
 * works from those two paths to update the module, check its version and attach it. The free
 * functions share one instance, built at first use, and the registry pair stores the language
 * choice under a module name.
 */
#include "core/traduction/ChangementDeLangue.h"

#include "core/diagnostics/Trace.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"
#include "core/socle/Icu.h"
#include "core/systeme/InformationApplication.h"
#include "core/systeme/LanguesPreferees.h"
#include "core/systeme/LigneDeCommande.h"
#include "core/systeme/Path.h"
#include "core/systeme/Registre.h"
#include "core/texte/Chaine.h"
#include "core/texte/Conversions.h"
#include "core/traduction/FichierIni.h"
#include "core/traduction/MiseAJourModuleDeRessources.h"
#include "core/traduction/ModuleDeRessources.h"

#include <QFileInfo>

#include <memory>
#include <unicode/uloc.h>

TAV_RESSOURCE(ChangementDeLangue, RS_ModuleIntrouvable, "Module de ressource introuvable")
TAV_RESSOURCE(ChangementDeLangue, RS_MauvaiseVersion,
              "La dll de ressources n'est pas dans la bonne version (%s au lieu de %s).")

namespace {

const QString CleLocales = QStringLiteral("Locales");

std::unique_ptr<TChangementDeLangue> GInstance;

// The first three numbers of a version text ("a.b.c.d").
QList<uint32_t> TroisNombres(const QList<uint32_t> &AVersion) {
    QList<uint32_t> r = AVersion.mid(0, 3);
    while (r.size() < 3) r.append(0);
    return r;
}

QList<uint32_t> NombresDeTexte(const QString &ATexte) {
    QList<uint32_t> r;
    // A part that is not a number counts as 0; an empty version text thus compares as 0.0.0.
    for (const QString &n : ATexte.split(u'.')) r.append(n.toUInt());
    return r;
}

QString TexteVersion(const QList<uint32_t> &AVersion) {
    QStringList r;
    for (const uint32_t n : AVersion) r.append(QString::number(n));
    return r.join(u'.');
}

// The running application's version, else the program's own build.
QList<uint32_t> VersionApplication() {
    TPtr<IInformationApplication> information;
    if (TSingletonDictionnaireExtensions::TryGetExtension(information))
        return information->Version();
    return NombresDeTexte(QStringLiteral(TAV_VERSION_PROGRAMME));
}

uint16_t LireLangueDemarrage(const TFichierIni::TSection &AModule) {
    QString valeur;
    // The first source present wins: the command line, the user's registry entry, the machine's,
    // then the module's default. A parameter that reads as 0 still ends the search, and the caller
    // takes 0 as no language to set.
    if (TLigneDeCommande::ValeurParam(QStringLiteral("Locale"), valeur))
        return uint16_t(TexteEnInt32(valeur));
    uint16_t langue = 0;
    const QString executable = TPath::CheminExecutable();
    if (LireLangueRegistre(false, executable, langue) ||
        LireLangueRegistre(true, executable, langue))
        return langue;
    const QString parDefaut = AModule.Lire(QStringLiteral("LangueParDefaut"));
    return parDefaut.isEmpty() ? 0 : uint16_t(TexteEnInt32(parDefaut));
}

} // namespace

QString NomLangueDansSaLangue(uint16_t AIdLangue, bool AAvecPays) {
    char locale[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode e = U_ZERO_ERROR;
    // Turns a Windows language identifier into an ICU locale name, 0x040C into "fr_FR" for
    // instance.
    uloc_getLocaleForLCID(AIdLangue, locale, sizeof locale, &e);
    if (U_FAILURE(e)) LeverErreurIcu("uloc_getLocaleForLCID", e);
    if (AAvecPays)
        return TexteIcu(64, "uloc_getDisplayName",
                        [&](UChar *ATampon, int32_t ACapacite, UErrorCode *AErreur) {
                            // The locale is passed twice, as the one to name and as the one to
                            // name it in: "fr_FR" gives "français (France)", and "français" in the
                            // call without the country.
                            return uloc_getDisplayName(locale, locale, ATampon, ACapacite, AErreur);
                        });
    return TexteIcu(64, "uloc_getDisplayLanguage",
                    [&](UChar *ATampon, int32_t ACapacite, UErrorCode *AErreur) {
                        return uloc_getDisplayLanguage(locale, locale, ATampon, ACapacite, AErreur);
                    });
}

QString TChangementDeLangue::NomFichierLangues() {
    // Only the last extension is replaced, so an executable "a.b.exe" looks for "a.b.lng".
    return TPath::Make(TPath::GetRepertoireModule(true),
                       QFileInfo(TPath::CheminExecutable()).completeBaseName() +
                           QStringLiteral(".lng"));
}

TChangementDeLangue::TChangementDeLangue(const QString &ANomFichierLangues) {
    const TFichierIni fichier = TFichierIni::Lire(ANomFichierLangues);
    QString miseAJourDll;
    // Only the exact value "faux" turns updating off. The update path then stays empty, which also
    // brings back the file test below and the version check at loading.
    if (!(TLigneDeCommande::ValeurParam(QStringLiteral("MettreAJourDll"), miseAJourDll) &&
          miseAJourDll == QStringLiteral("faux")))
        if (const TFichierIni::TSection *configuration =
                fichier.Section(QStringLiteral("Configuration")))
            FCheminMiseAJour = configuration->Lire(QStringLiteral("CheminMiseAJour"));

    const QString dossier = QFileInfo(ANomFichierLangues).absolutePath();
    const TFichierIni::TSection *module = nullptr;
    for (const TFichierIni::TSection &s : fichier.Sections()) {
        if (!s.Nom.startsWith(QStringLiteral("Module_"))) continue;
        // The file named in the section is looked up from the language file's folder, not from the
        // current directory.
        const QString nom = TPath::Make(dossier, s.Lire(QStringLiteral("Fichier")));
        // With an update path the first module section is taken even if its file is absent, as the
        // update runs before loading. Without one, the first section whose file exists is taken.
        if (!FCheminMiseAJour.isEmpty() || QFileInfo(nom).isFile()) {
            FNomFichierDll = nom;
            module = &s;
            break;
        }
    }
    if (!module)
        throw Exception(ChargerChaineRessourceTraduite(ChangementDeLangue_RS_ModuleIntrouvable));

    const uint16_t langue = LireLangueDemarrage(*module);
    // With 0, the process languages are left as they are.
    if (langue != 0) DefinirLanguesProcessus({langue});

    const QString langues = module->Lire(QStringLiteral("Langues"));
    // Without a list the object is still usable: the module is chosen, but no language is offered.
    if (langues.isEmpty()) return;
    // The added comma ends the last item like the others, and the backslash is the escape
    // character.
    for (const QString &item : DecouperChainesEchappees(langues + u',', u',', u'\\')) {
        TypeDefinitionLangue d;
        d.IdLangue = uint16_t(TexteEnInt32(item));
        // The low ten bits of a Windows language identifier are the primary language: 0x040C and
        // 0x080C both give 0x0C.
        d.IdLangueNeutre = d.IdLangue & 0x3FF;
        d.Actif = d.IdLangue == langue;
        FDefinitionsLangues.append(d);
    }
    // A second loop is needed because the count looks at the whole list. The count includes d
    // itself, so 1 means no other variant: 0x040C listed with 0x080C is described with its
    // country, a lone 0x040C without it.
    for (TypeDefinitionLangue &d : FDefinitionsLangues) {
        d.SeuleLangueDeCetteLangueNeutre =
            std::count_if(FDefinitionsLangues.cbegin(), FDefinitionsLangues.cend(),
                          [&](const TypeDefinitionLangue &AAutre) {
                              return AAutre.IdLangueNeutre == d.IdLangueNeutre;
                          }) == 1;
        // The platform gives every language its name in itself (the restrictions record's
        // NeConnaitPasLanguesDansleurLangue is false here).
        d.Description = NomLangueDansSaLangue(d.IdLangue, !d.SeuleLangueDeCetteLangueNeutre);
    }
}

bool TChangementDeLangue::ChargerModuleDeRessources(TCustomTraceur *ATraceur) {
    if (!FCheminMiseAJour.isEmpty()) {
        // This object lives only for the update and is destroyed at the end of the block, before
        // the module is opened again for use.
        TModuleDeRessources installe(FNomFichierDll, ATraceur);
        try {
            MettreAJourModuleDeRessources(installe, FCheminMiseAJour);
        } catch (...) {
            // The module at hand serves.
            RelancerSiGrave();
        }
    }
    // The local copy is preferred when it exists, and the path is worked out after the update has
    // run.
    const QString copie = CopieLocaleModuleDeRessources(FNomFichierDll);
    auto module = std::make_unique<TModuleDeRessources>(
        QFileInfo::exists(copie) ? copie : FNomFichierDll, ATraceur);
    const QList<uint32_t> version = TroisNombres(NombresDeTexte(module->Version()));
    // A module at 1.0.0 is accepted with any application version, and an update path skips the
    // comparison altogether.
    if (version != QList<uint32_t>{1, 0, 0} && FCheminMiseAJour.isEmpty()) {
        const QList<uint32_t> application = TroisNombres(VersionApplication());
        if (version != application) {
            if (ATraceur)
                ATraceur->TracerChaine(
                    Format(ChargerChaineRessourceTraduite(ChangementDeLangue_RS_MauvaiseVersion),
                           TexteVersion(version), TexteVersion(application)));
            // The module opened here is released on return and nothing has been attached; the
            // reason is reported only when a tracer is given.
            return false;
        }
    }
    // An empty handle must be caught before attaching, so that a failed load leaves the other
    // modules unchanged.
    if (module->Handle(false).isEmpty()) return false;
    module->AttacherATousLesModules();
    return true;
}

TChangementDeLangue &InstanceChangementDeLangue() {
    // If the constructor raises, GInstance stays empty and the next call tries again. The
    // reference returned is valid until LibererChangementDeLangue, after which a new call reads
    // the language file afresh.
    if (!GInstance) GInstance = std::make_unique<TChangementDeLangue>();
    return *GInstance;
}

void LibererChangementDeLangue() { GInstance.reset(); }

bool ChargerModuleDeRessourcesDeLangue(TCustomTraceur *ATraceur) {
    // A false result covers a version mismatch or an empty handle, but the first use may also
    // raise when no module is found.
    return InstanceChangementDeLangue().ChargerModuleDeRessources(ATraceur);
}

TypeDefinitionsLangues DefinitionsLanguesProposees() {
    return InstanceChangementDeLangue().DefinitionsLangues();
}

void EcrireLangueRegistre(bool AMachine, const QString &ANomModule, uint16_t AIdLangue) {
    try {
        // Only registry errors are absorbed; any other exception reaches the caller.
        TRegistreOrlek::EcrireEntier(AMachine ? rrMachine : rrUtilisateur, CleLocales, ANomModule,
                                     AIdLangue);
    } catch (const ERegistreErreur &) {
        // A store that cannot be written keeps its former choice.
    }
}

bool LireLangueRegistre(bool AMachine, const QString &ANomModule, uint16_t &AIdLangue) {
    int64_t valeur = 0;
    // AIdLangue is left untouched when there is no entry, so callers must test the result before
    // using it.
    if (!TRegistreOrlek::LireEntier(AMachine ? rrMachine : rrUtilisateur, CleLocales, ANomModule,
                                    valeur))
        return false;
    AIdLangue = uint16_t(valeur);
    return true;
}
