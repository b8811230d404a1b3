#pragma once

#include "services/socle/ServiceDizudo.h"

#include "core/services/InterfaceDecrite.h"

#include <QString>

#include <cstdint>

// The countries, with the nationality of their people. A name is required: trimmed of blanks
// and control characters it must not be empty (EExceptionValeurObligatoire "Le nom du pays doit
// être renseigné"), and it is stored as given; the nationality has no check of its own. The
// table keeps a name and a nationality once; its refusal becomes EExceptionDoublon "Le pays %s
// existe déjà", or "La nationalité existe déjà" from ModifierNationalite. The
// deletion clears the country from the contact details, the pupils' nationalities and
// countries of birth, the imported pupils', the staged contact details, the teachers' contact
// details and the imported guardians, in one transaction.
#define TAV_METHODES_IServicePays(METHODE)                                                         \
    METHODE(void, Creer, (CONST, QString, ANom), (CONST, QString, ANationalite),                   \
            (CONST, QString, ACode), (SORTIE, uint32_t, ANumeroCree))                              \
    METHODE(void, ModifierNom, (ENTREE, uint32_t, ANumeroPays), (CONST, QString, ANom))            \
    METHODE(void, ModifierNationalite, (ENTREE, uint32_t, ANumeroPays),                            \
            (CONST, QString, ANationalite))                                                        \
    METHODE(void, ModifierCode, (ENTREE, uint32_t, ANumeroPays), (CONST, QString, ACode))          \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroPays))
TAV_INTERFACE_DECRITE(IServicePays, IInterface, "{66A14DB7-092E-407F-A31A-0439C21303AA}",
                      TAV_METHODES_IServicePays)

class TServicePays : public TServiceDizudo, public IServicePays {
    TAV_INTERFACES(TServicePays, TServiceDizudo, IServicePays)
    TAV_CLASSE(TServicePays, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void Creer(const QString &ANom, const QString &ANationalite, const QString &ACode,
               uint32_t &ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroPays, const QString &ANom) override;
    void ModifierNationalite(uint32_t ANumeroPays, const QString &ANationalite) override;
    void ModifierCode(uint32_t ANumeroPays, const QString &ACode) override;
    void Supprimer(uint32_t ANumeroPays) override;

protected:
    void DefinirProxies() override;

private:
    // The write F, a unique-key refusal turned into EExceptionDoublon ADoublon under ATitre.
    template <class F> void Ecrire(const QString &ADoublon, const QString &ATitre, F AEcrire);
    // The stored country changed by F, which answers the duplicate's message, and written back
    // under the change's title.
    template <class F> void Changer(uint32_t ANumeroPays, F AChanger);
};
