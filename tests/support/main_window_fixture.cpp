// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window_fixture.h"

#include "form_driver.h"

void MainWindowFixture::init()
{
    form = std::make_unique<TForm1>();
    showAndActivate(*form);
}

void MainWindowFixture::cleanup()
{
    form.reset();
}
