#pragma once

#include <QList>
#include <QString>
#include <cstdint>

class TCustomTraceur;

// One language offered by the language file.
struct TypeDefinitionLangue {
    uint16_t IdLangue = 0;
    uint16_t IdLangueNeutre = 0;
    bool SeuleLangueDeCetteLangueNeutre = false;
    // The language's name in itself.
    QString Description;
    bool Actif = false;
};
using TypeDefinitionsLangues = QList<TypeDefinitionLangue>;

// The language file beside the program ("<executable>.lng"): which resource module to load,
// the languages it offers, and the language the program starts in.
class TChangementDeLangue {
public:
    // Reads the language file, chooses the start-up language and makes it the process's
    // only preferred language. "Module de ressource introuvable" when no "Module_" section
    // names a module.
    explicit TChangementDeLangue(const QString &ANomFichierLangues = NomFichierLangues());

    // Loads the resource module, checks its version and attaches it; false when it cannot be
    // used (the texts then stay French).
    bool ChargerModuleDeRessources(TCustomTraceur *ATraceur);

    const TypeDefinitionsLangues &DefinitionsLangues() const { return FDefinitionsLangues; }
    const QString &NomFichierDll() const { return FNomFichierDll; }
    const QString &CheminMiseAJour() const { return FCheminMiseAJour; }

    static QString NomFichierLangues();

private:
    QString FNomFichierDll;
    QString FCheminMiseAJour;
    TypeDefinitionsLangues FDefinitionsLangues;
};

// The process's object, made by the first call; a failed creation is tried again by the
// next call.
TChangementDeLangue &InstanceChangementDeLangue();
void LibererChangementDeLangue();
bool ChargerModuleDeRessourcesDeLangue(TCustomTraceur *ATraceur);
TypeDefinitionsLangues DefinitionsLanguesProposees();

// The language chosen for the program ANomModule (its full path), per user or per machine,
// read at the next start.
void EcrireLangueRegistre(bool AMachine, const QString &ANomModule, uint16_t AIdLangue);
bool LireLangueRegistre(bool AMachine, const QString &ANomModule, uint16_t &AIdLangue);

// The name of a language in itself: with the country when AAvecPays ("français (France)"),
// else the language alone ("English").
QString NomLangueDansSaLangue(uint16_t AIdLangue, bool AAvecPays);
